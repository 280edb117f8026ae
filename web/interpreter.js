// The interpreter (plove.js, plove.wasm) for one game: its module fetched
// once, and the page's side of the console that each game's module gets.
import { showFunctionKeys } from './bar.js';
import { persist, readBackAsBefore } from './kept.js';
import { fetchModule, loadingWords } from './loading.js';
import { showMessage, showNote } from './messages.js';
import { tone } from './sound.js';

const $ = (id) => document.getElementById(id);

export function cannotStart(e) {
  $('loading').hidden = true;
  showMessage(`The player could not start: ${e.message || e}`);
}

function showLoading(received, total) {
  $('loading-text').textContent = loadingWords(received, total);
  const bar = $('loading-bar');
  if (total) {
    bar.max = total;
    bar.value = received;
  }
}

// The compiled module, fetched with the loading bar following.
export const fetchInterpreter = () => fetchModule('plove.wasm', showLoading);

// After the first screen: the site is kept for visits without a network.
function keepSiteOffline() {
  try {
    navigator.serviceWorker?.register('sw.js').catch(() => {});
  } catch {
    // no service workers here (site data blocked): the site works online only
  }
}

// Called at each key wait of the game `mine`: the screen is complete then.
function onWaitingForKey(player, mine) {
  const { status } = player;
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
  player.announce(mine.speech.turn());
  persist(player);
  showFunctionKeys(player.grid);
  player.layout.choose();
}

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

// The page's side of the console for the game of the run `mine`: a run
// left behind draws nothing more and waits for ever.
export function moduleOptions(player, mine) {
  const live = () => player.isLive(mine);
  const { grid } = player;
  return {
    instantiateWasm(imports, done) {
      player.compiled.then((m) => WebAssembly.instantiate(m, imports).then((i) => done(i, m)))
        .catch(cannotStart);
      return {};
    },
    print: (line) => live() && showMessage(line),
    printErr: (line) => live() && showMessage(line),
    ploveDrawRow: (row, chars, attrs) => live() && grid.drawRow(row, chars, attrs),
    ploveSetCursor: (col, row, visible) => live() && grid.setCursor(col, row, visible),
    ploveWaitKey: () => {
      if (!live()) return new Promise(() => {});
      onWaitingForKey(player, mine);
      return mine.keys.next();
    },
    ploveSleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
    ploveTone: (hertz) => live() && tone(hertz),
    ploveKeepRow: (chars, attrs) => live() && mine.scrollback.keep(chars, attrs),
    ploveNewText: (text) => live() && mine.speech.addText(text),
    ploveTell: (event) => live() && told(mine, event),
  };
}
