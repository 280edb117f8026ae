// The page's listeners: the keys, the bar, the file pickers and drops,
// "new game" and "play demo", the text size, reading back, resizing, and
// the game's files kept before the page goes.
import { setUpBar } from './bar.js';
import { fetchGame, kDemoPrefix } from './games.js';
import { listenForKeys } from './input.js';
import { newGame, persist, uploadSaves } from './kept.js';
import { listenForDrops, listenForReadingBack } from './pointer.js';
import { ask, listenForLeaving } from './questions.js';
import { openPickedFiles } from './recent.js';

const $ = (id) => document.getElementById(id);

// Everything the page does goes to `player` (a Player).
export function setUp(player) {
  const { grid, layout, status } = player;
  const backToGame = () => player.backToGame();
  const scrollBack = (rows) => player.scrollBack(rows);
  listenForKeys(player);
  setUpBar({ sendKey: (key) => player.sendKey(key), backToGame, grid });
  const field = $('keyboard');
  const picker = (id, use) => $(id).addEventListener('change', async (e) => {
    await use(player, e.target.files);
    e.target.value = ''; // the same files can be picked again
    field.focus();
  });
  picker('open', openPickedFiles);
  picker('upload', uploadSaves);
  $('open-button').addEventListener('click', () => $('open').click());
  $('upload-button').addEventListener('click', () => $('upload').click());
  $('again').addEventListener('click', () => field.focus());
  $('new-game').addEventListener('click', async () => {
    const sure = await ask({
      title: 'Start a new game?', text: 'The game in progress is lost, unless you saved it.',
      yes: 'Start a new game', no: 'Keep playing',
    }, backToGame);
    if (sure) newGame(player);
  });
  $('play-demo').addEventListener('click', async () => {
    $('play-demo').hidden = true;
    window.history.replaceState(null, '', location.pathname); // the address no longer asks for the game
    player.play(await fetchGame(kDemoPrefix));
  });
  listenForLeaving();
  $('speak-status').addEventListener('click', () => player.speakStatus());
  $('smaller').addEventListener('click', () => layout.stepTextSize(-1));
  $('larger').addEventListener('click', () => layout.stepTextSize(1));
  listenForDrops((files) => openPickedFiles(player, files));
  listenForReadingBack({ layout, status, scrollBack });
  // Whatever changes the space around the screen (the file list wrapping,
  // a phone's keyboard, turning the phone, zoom) fits it again.
  new ResizeObserver(() => layout.fit()).observe($('play'));
  // A phone's keyboard takes height from the visual viewport only; a pinch
  // zoom changes it too, and is left alone.
  window.visualViewport?.addEventListener('resize', () => {
    const view = window.visualViewport;
    if (Math.abs(view.scale - 1) < 0.01) document.body.style.height = `${view.height}px`;
  });
  // What the game wrote reaches the browser's storage before the page goes.
  const keepNow = () => persist(player);
  window.addEventListener('pagehide', keepNow);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepNow();
  });
  const layOut = () => {
    layout.measureCells();
    layout.setTextSize(layout.storedTextSize());
  };
  layOut();
  document.fonts?.ready.then(layOut);
}
