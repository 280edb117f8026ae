// The web player's page: runs the interpreter (plove.js, plove.wasm) on
// the cell grid, one module and one run (run.js) a game, and ties the
// page's parts together: the keys (keys.js, keyqueue.js), what is read
// out (announcer.js), the layout (layout.js, flow.js), the scrollback
// (scrollback.js), the files kept in the browser (storage.js, store.js,
// filelist.js), one tab a game (tabs.js), the games (games.js), the bar
// (bar.js) and its questions (questions.js), the wheel, touch and drops
// (pointer.js), the view read back (history.js), the messages beside the
// screen (messages.js).
import { setUpBar, showFunctionKeys } from './bar.js';
import { listFiles } from './filelist.js';
import {
  gameFolder, gameOfFiles, kKeptGameExtensions, kScrollbackExtension, keptFolder, saveFolder,
} from './files.js';
import {
  fetchGame, firstGame, hasDescription, kDemoPrefix, kRecentGames, notFoundWords, rememberGame,
} from './games.js';
import { KeyQueue } from './keyqueue.js';
import { pageKeyOf, readingKeyOf, takesOverBrowserKey } from './keys.js';
import { Layout } from './layout.js';
import { showHistory } from './history.js';
import { fetchModule, loadingWords } from './loading.js';
import { clearMessage, showMessage, showNote } from './messages.js';
import { ask, hideElsewhere, listenForLeaving, showElsewhere } from './questions.js';
import { listenForDrops, listenForReadingBack } from './pointer.js';
import { GameRun } from './run.js';
import { CellGrid, kCols, kRows, statusParts } from './screen.js';
import { tone } from './sound.js';
import { KeptFiles } from './storage.js';
import { localStore, openStore } from './store.js';
import { GameTabs } from './tabs.js';

const $ = (id) => document.getElementById(id);
const grid = new CellGrid(document, $('screen'));
// What tests and benchmarks read: how many key waits there have been, the
// time from Enter to the answer on screen, the first screen's time.
const status = (window.plove = {
  waits: 0, answerMs: [], firstScreenMs: null, flowing: false,
  get waiting() {
    return liveKeys()?.waiting ?? false;
  },
  get ended() {
    return run?.ended ?? false;
  },
});

// ---- Keys ----

let run = null; // the game being played (a GameRun), from the first on
const firstKeys = new KeyQueue(); // typed while the page loads: the first game's

// Where a key goes: nowhere while the game is left for another tab.
const liveKeys = () => (run ? (run.stopped ? null : run.keys) : firstKeys);

// A focused button keeps the keys that press it; every other key of the
// game's goes to the game, and typing returns from reading back.
const kButtonKeys = new Set(['Enter', ' ', 'Tab']);

function onKeyDown(event) {
  if (event.target instanceof HTMLInputElement && event.target.type === 'file') return;
  if (event.altKey && !event.ctrlKey && event.code === 'KeyS') {
    event.preventDefault();
    speakStatus();
    return;
  }
  const reading = readingKeyOf(event);
  if (reading) {
    event.preventDefault();
    scrollBack(reading * (kRows - 2));
    return;
  }
  if (document.querySelector('dialog[open]')) return; // its buttons have the keys
  if (event.target instanceof HTMLButtonElement && kButtonKeys.has(event.key)) return;
  if (takesOverBrowserKey(event)) event.preventDefault();
  const key = pageKeyOf(event);
  if (key === null) return;
  event.preventDefault();
  backToGame(); // a key typed on a button is the game's, and so are the next ones
  sendKey(key);
}

// The typing field takes the keys again (after a button, a menu ...).
function backToGame() {
  if (!status.ended) $('keyboard').focus({ preventScroll: true });
}

// A key for the game from the keyboard or a button.
function sendKey(key) {
  scrollBack(-Infinity);
  liveKeys()?.push(key);
}

// Pasted text is typed as it is: each line a command of its own.
function onPaste(event) {
  const text = event.clipboardData?.getData('text/plain');
  if (!text) return;
  event.preventDefault();
  for (const ch of text.replace(/\r\n?/g, '\n')) sendKey(ch === '\n' ? 13 : ch.codePointAt(0));
}

// Phones send typed text as input to the hidden field rather than as keys.
function onTyped(event) {
  const field = event.target;
  for (const ch of field.value.replace(/^_/, '')) sendKey(ch.codePointAt(0));
  if (event.inputType === 'deleteContentBackward') sendKey(8);
  field.value = '_';
}

// ---- The screen and the page's side of the console ----

// Called at each key wait of the game `mine`: the screen is complete then.
function onWaitingForKey(mine) {
  status.waits += 1;
  const now = performance.now();
  if (mine.speech.turns === 0) {
    mine.scrollback.dropRepeated();
    status.firstScreenMs ??= now;
    $('loading').hidden = true;
    keepSiteOffline();
  }
  if (mine.keys.enterAt !== null) {
    status.answerMs.push(now - mine.keys.enterAt);
    mine.keys.enterAt = null;
  }
  announce(mine.speech.turn());
  persist();
  showFunctionKeys(grid);
  layout.choose();
}

function announce(text) {
  if (text) $('announce').textContent = text;
}

function speakStatus() {
  // Said again even when unchanged: the region is emptied first.
  $('announce').textContent = '';
  setTimeout(() => announce(statusParts(grid.rowText(1)).join(', ')), 50);
}

// ---- Reading back ----

const layout = new Layout(document, grid, () => run?.scrollback.rows ?? [], status);

// Moves the view by rows (positive: back, up the text); -Infinity returns
// to the live screen.
function scrollBack(rows) {
  if (status.flowing) layout.scrollFlow(rows);
  else if (run?.scrollback.scroll(rows)) showHistory(grid, run.scrollback);
}

// ---- Messages outside the screen (missing or broken game files) ----

// What the interpreter tells the page beside the screen about `mine`.
function told(mine, event) {
  if (event === 'resumed') {
    mine.speech.markResumed();
    readBackAsBefore(mine);
  }
  if (event === 'dropped') {
    showNote('The game kept from your last visit could not be read, so a new game has started.');
  }
}

// ---- The interpreter ----

function cannotStart(e) {
  $('loading').hidden = true;
  showMessage(`The player could not start: ${e.message || e}`);
}

// After the first screen: the site is kept for visits without a network.
function keepSiteOffline() {
  try {
    navigator.serviceWorker?.register('sw.js').catch(() => {});
  } catch {
    // no service workers here (site data blocked): the site works online only
  }
}

function showLoading(received, total) {
  $('loading-text').textContent = loadingWords(received, total);
  const bar = $('loading-bar');
  if (total) {
    bar.max = total;
    bar.value = received;
  }
}

const compiled = fetchModule('plove.wasm', showLoading);
const storeReady = openStore();
const tabs = new GameTabs();

// Whether the run `mine` is the game being played: one left behind
// (another was opened while it paused, or another tab took it over) draws
// nothing more and waits for ever.
const isLive = (mine) => mine === run && !mine.stopped;
// The game being played, once its files are open.
const playing = () => (run && !run.stopped && run.files ? run : null);

// The page's side of the console for the game of the run `mine`.
function moduleOptions(mine) {
  const live = () => isLive(mine);
  return {
    instantiateWasm(imports, done) {
      compiled.then((m) => WebAssembly.instantiate(m, imports).then((i) => done(i, m)))
        .catch(cannotStart);
      return {};
    },
    print: (line) => live() && showMessage(line),
    printErr: (line) => live() && showMessage(line),
    ploveDrawRow: (row, chars, attrs) => live() && grid.drawRow(row, chars, attrs),
    ploveSetCursor: (col, row, visible) => live() && grid.setCursor(col, row, visible),
    ploveWaitKey: () => {
      if (!live()) return new Promise(() => {});
      onWaitingForKey(mine);
      return mine.keys.next();
    },
    ploveSleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
    ploveTone: (hertz) => live() && tone(hertz),
    ploveKeepRow: (chars, attrs) => live() && mine.scrollback.keep(chars, attrs),
    ploveNewText: (text) => live() && mine.speech.addText(text),
    ploveTell: (event) => live() && told(mine, event),
  };
}

// A game: {name, files: [[fileName, Uint8Array]]}. Each game gets a fresh
// module; one still waiting for a key is left behind.
async function play(game, { keepMessage = false, steal = false } = {}) {
  const mine = new GameRun(game, grid, run ? new KeyQueue() : firstKeys);
  run = mine;
  tone(0); // a game left behind may have been sounding
  showHistory(grid, mine.scrollback);
  $('again').hidden = true;
  if (!keepMessage) clearMessage();
  showNote('');
  await tabs.hold(game.name, {
    steal,
    ask: () => askToTakeOver(mine),
    lost: () => takenOver(mine),
  });
  if (!isLive(mine)) return;
  hideElsewhere();
  const store = await storeReady;
  if (!store.kept) noteNothingKept();
  const M = await createPlove(moduleOptions(mine));
  if (!isLive(mine)) return;
  M.FS.mkdir('/games');
  M.FS.mkdir(gameFolder(game.name));
  for (const [name, bytes] of game.files) M.FS.writeFile(`${gameFolder(game.name)}/${name}`, bytes);
  M.FS.mkdir('/saves');
  const files = await KeptFiles.open(M.FS, game.name, store, localStore());
  if (!isLive(mine)) return;
  M.FS.mkdir('/kept');
  M.FS.mkdir(keptFolder(game.name));
  files.lend(keptFolder(game.name), keptNames(game));
  mine.files = files;
  rememberGame(game);
  showFiles(mine);
  listRecentGames();
  document.title = `${game.name} - PLOVE`;
  const path = `${gameFolder(game.name)}/${game.name}`;
  try {
    await M.ccall('plove_play', 'number', ['string', 'string', 'string'],
                  [path, saveFolder(game.name), keptFolder(game.name)], { async: true });
  } catch (e) {
    showMessage(`plove: the game stopped: ${e.message || e}`); // a fault of ours
  }
  if (!isLive(mine)) return;
  mine.ended = true;
  layout.choose(); // the last screen, without the cursor
  files.remove(scrollbackName(game)); // the next visit starts afresh
  await persist();
  grid.setCursor(1, 1, false); // nothing more is typed
  $('again').hidden = false;
  $('again').onclick = () => play(game);
  announce(mine.speech.end());
  $('again').focus();
}

// ---- One tab a game ----

// Another tab plays the game: this one waits until the player takes it
// over. Resolves then.
function askToTakeOver(mine) {
  return new Promise((resolve) => {
    if (!isLive(mine)) return;
    showElsewhere(`${mine.game.name} is open in another tab.`,
      'Take it over here (the other tab stops), or leave it and go on there.', () => {
        hideElsewhere();
        resolve();
      });
  });
}

// Another tab took the game over: this one draws and keeps nothing more.
function takenOver(mine) {
  if (!isLive(mine)) return;
  mine.stopped = true;
  showElsewhere(`${mine.game.name} was taken over by another tab.`,
    'It goes on there. Take it back to play it here.', () => play(mine.game, { steal: true }));
}

// Said once: where the browser keeps nothing for the page, the game still
// plays.
let toldNothingKept = false;
function noteNothingKept() {
  if (toldNothingKept) return;
  toldNothingKept = true;
  showNote('This browser keeps nothing for this page (its site data is blocked), so ' +
    'saves and the game in progress last only until the tab is closed.');
}

// ---- Files kept in the browser ----

// Writes what the game changed to the browser's storage, the kept game
// too; the list follows.
async function persist() {
  const c = playing();
  if (!c) return;
  c.files.takeBack(keptFolder(c.game.name), keptNames(c.game));
  if (c.scrollback.changed && !c.ended) c.files.write(scrollbackName(c.game), c.scrollback.encode());
  if ((await c.files.persist()) && c === playing()) showFiles(c);
}

const keptNames = (game) => kKeptGameExtensions.map((ext) => game.name + ext);
const scrollbackName = (game) => game.name + kScrollbackExtension;

// A game resumed reads back as far as it did when it was left.
function readBackAsBefore(mine) {
  const name = scrollbackName(mine.game);
  if (mine.files.names().includes(name)) mine.scrollback.decode(mine.files.read(name), kCols);
}

// Starts the game afresh: the kept game is dropped first.
async function newGame() {
  const c = playing();
  if (!c) return;
  c.stopped = true; // the game being played draws nothing more
  for (const name of [...keptNames(c.game), scrollbackName(c.game)]) c.files.remove(name);
  await c.files.persist();
  await play(c.game);
}

const showFiles = (mine) => listFiles(mine.files, deleteFile);

async function deleteFile(name) {
  const c = playing();
  const sure = await ask({
    title: `Delete ${name}?`, text: 'It is removed from this browser for good.',
    yes: 'Delete', no: 'Keep it',
  }, backToGame);
  if (!sure || c !== playing()) return;
  c.files.remove(name);
  showFiles(c);
  await persist();
}

// Save files from elsewhere (the terminal version writes the same files).
async function uploadSaves(fileList) {
  const c = playing();
  if (!c) return;
  for (const file of fileList) {
    c.files.write(file.name.toUpperCase(), new Uint8Array(await file.arrayBuffer()));
  }
  await persist();
}

// ---- Games ----

// A player's own games, the last played first, and the demo, as buttons.
async function listRecentGames() {
  const store = await storeReady;
  const shown = playing()?.game.name;
  const own = (await store.games()).filter((g) => g.name !== shown).slice(0, kRecentGames);
  const buttons = own.map(({ name }) => [name, async () => {
    const kept = await store.game(name);
    if (kept) play({ name: kept.name, files: kept.files });
  }]);
  if (shown !== 'DEMO') buttons.push(['DEMO', async () => play(await fetchGame(kDemoPrefix))]);
  $('recent').replaceChildren(...buttons.map(([name, open]) => {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = name;
    button.title = `Play ${name}`;
    button.onclick = open;
    item.append(button);
    return item;
  }));
  $('recent-title').hidden = buttons.length === 0;
}

async function openPickedFiles(fileList) {
  const files = [...fileList];
  const game = gameOfFiles(files.map((f) => f.name));
  if (!game) {
    showMessage('Those are not the files of a game (.D$$, .DA1 ... .DA5, .TTL, .INS).');
    return;
  }
  const picked = files.filter((f) => game.files.includes(f.name));
  const contents = await Promise.all(
    picked.map(async (f) => [f.name, new Uint8Array(await f.arrayBuffer())]));
  const own = { name: game.name, files: contents };
  // Kept for the next visit (a game that cannot start is not).
  if (hasDescription(own)) await (await storeReady).putGame(own).catch(() => {});
  play(own);
}

// ---- Setting up ----

function setUp() {
  window.addEventListener('keydown', onKeyDown);
  const field = $('keyboard');
  field.value = '_';
  field.addEventListener('input', onTyped);
  field.addEventListener('paste', onPaste);
  // A tap or click on the game gives the typing field the focus (a
  // phone's keyboard opens only from the tap itself).
  $('play').addEventListener('click', () => field.focus({ preventScroll: true }));
  setUpBar({ sendKey, backToGame, grid });
  const picker = (id, use) => $(id).addEventListener('change', async (e) => {
    await use(e.target.files);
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
    if (sure) newGame();
  });
  $('play-demo').addEventListener('click', async () => {
    $('play-demo').hidden = true;
    window.history.replaceState(null, '', location.pathname); // the address no longer asks for the game
    play(await fetchGame(kDemoPrefix));
  });
  listenForLeaving();
  $('speak-status').addEventListener('click', speakStatus);
  $('smaller').addEventListener('click', () => layout.stepTextSize(-1));
  $('larger').addEventListener('click', () => layout.stepTextSize(1));
  listenForDrops(openPickedFiles);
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
  const keepNow = () => persist();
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

setUp();
// A prefix with no files plays all the same: the interpreter says what is
// missing, after the page's own words, and the demo is offered.
firstGame(location.search, storeReady).then((game) => {
  if (!hasDescription(game) && game.prefix) {
    showMessage(notFoundWords(game.prefix, game, location.href));
    $('play-demo').hidden = false;
  }
  return play(game, { keepMessage: true });
}).catch(cannotStart);
