// The web player's page: runs the interpreter (plove.js, plove.wasm) on
// the cell grid, feeds it keys, lists the files it keeps in the browser,
// and lets the player open other games and move files in and out.
import { CellGrid, newRows } from './screen.js';
import { kMoveButtons, pageKeyOf, takesOverBrowserKey } from './keys.js';
import {
  gameFolder, gameNameOfPrefix, gameOfFiles, kGameExtensions, kindOfFile, saveFolder,
} from './files.js';
import { KeptFiles } from './storage.js';

const $ = (id) => document.getElementById(id);
const grid = new CellGrid(document, $('screen'));
// What tests and benchmarks read: how many key waits there have been, the
// time from Enter to the answer on screen, the first screen's time.
const status = (window.plove = {
  waits: 0, waiting: false, ended: false, answerMs: [], firstScreenMs: null,
});

// ---- Keys ----

const keys = {
  queue: [],
  waiter: null,
  enterAt: null,
  push(key) {
    if (key === 13) this.enterAt ??= performance.now();
    if (this.waiter) {
      const wake = this.waiter;
      this.waiter = null;
      status.waiting = false;
      wake(key);
    } else {
      this.queue.push(key);
    }
  },
  next() {
    if (this.queue.length) return Promise.resolve(this.queue.shift());
    status.waiting = true;
    return new Promise((resolve) => (this.waiter = resolve));
  },
  reset() {
    this.queue = [];
    this.waiter = null;
    status.waiting = false;
  },
};

function onKeyDown(event) {
  if (event.target instanceof HTMLInputElement && event.target.type === 'file') return;
  if (takesOverBrowserKey(event)) event.preventDefault();
  const key = pageKeyOf(event);
  if (key === null) return;
  event.preventDefault();
  keys.push(key);
}

// Phones send typed text as input to the hidden field rather than as keys.
function onTyped(event) {
  const field = event.target;
  for (const ch of field.value.replace(/^_/, '')) keys.push(ch.codePointAt(0));
  if (event.inputType === 'deleteContentBackward') keys.push(8);
  field.value = '_';
}

// ---- The screen and the page's side of the console ----

let announced = grid.text();
let firstWait = true;

// Called at each key wait: the screen is complete then.
function onWaitingForKey() {
  status.waits += 1;
  const now = performance.now();
  if (firstWait) {
    firstWait = false;
    status.firstScreenMs ??= now;
  }
  if (keys.enterAt !== null) {
    status.answerMs.push(now - keys.enterAt);
    keys.enterAt = null;
  }
  const text = grid.text();
  const fresh = newRows(announced, text);
  announced = text;
  if (fresh.length) $('announce').textContent = fresh.join('\n');
  persistSoon();
}

let audio = null;
let oscillator = null;
function tone(hertz) {
  if (hertz <= 0 && !audio) return; // nothing sounds yet
  try {
    audio ??= new AudioContext();
    oscillator?.stop();
    oscillator = null;
    if (hertz <= 0) return;
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = hertz;
    const gain = audio.createGain();
    gain.gain.value = 0.05;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
  } catch {
    // No sound in this browser: the game plays on silently.
  }
}

// ---- Messages outside the screen (missing or broken game files) ----

function showMessage(line) {
  const box = $('message');
  if (!box.textContent && !line.trim()) return; // the blank line the terminal starts with
  box.hidden = false;
  box.textContent += (box.textContent ? '\n' : '') + line;
}

function clearMessage() {
  $('message').textContent = '';
  $('message').hidden = true;
}

// ---- The interpreter ----

const compiled = WebAssembly.compileStreaming(fetch('plove.wasm'));
let current = null; // the game being played: {M, files}
let session = 0;

// The page's side of the console for the game of session `mine`. A game
// left behind (another was opened while it paused) draws nothing more and
// waits for ever.
function moduleOptions(mine) {
  const live = () => mine === session;
  return {
    instantiateWasm(imports, done) {
      compiled.then((m) => WebAssembly.instantiate(m, imports).then((i) => done(i, m)))
        .catch((e) => showMessage(`The player could not start: ${e.message || e}`));
      return {};
    },
    print: (line) => live() && showMessage(line),
    printErr: (line) => live() && showMessage(line),
    ploveDrawRow: (row, chars, attrs) => live() && grid.drawRow(row, chars, attrs),
    ploveSetCursor: (col, row, visible) => live() && grid.setCursor(col, row, visible),
    ploveWaitKey: () => {
      if (!live()) return new Promise(() => {});
      onWaitingForKey();
      return keys.next();
    },
    ploveSleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
    ploveTone: (hertz) => live() && tone(hertz),
  };
}

// A game: {name, files: [[fileName, Uint8Array]]}. Each game gets a fresh
// module; one still waiting for a key is left behind.
async function play(game) {
  const mine = ++session;
  keys.reset();
  tone(0); // a game left behind may have been sounding
  status.ended = false;
  firstWait = true;
  $('again').hidden = true;
  clearMessage();
  const M = await createPlove(moduleOptions(mine));
  if (mine !== session) return;
  M.FS.mkdir('/games');
  M.FS.mkdir(gameFolder(game.name));
  for (const [name, bytes] of game.files) M.FS.writeFile(`${gameFolder(game.name)}/${name}`, bytes);
  const files = await KeptFiles.open(M.FS, game.name);
  if (mine !== session) return;
  current = { M, files };
  listFiles();
  document.title = `${game.name} - PLOVE`;
  const path = `${gameFolder(game.name)}/${game.name}`;
  try {
    await M.ccall('plove_play', 'number', ['string', 'string'], [path, saveFolder(game.name)],
                  { async: true });
  } catch (e) {
    showMessage(`plove: the game stopped: ${e.message || e}`); // a fault of ours
  }
  if (mine !== session) return;
  await persist();
  status.ended = true;
  grid.setCursor(1, 1, false); // nothing more is typed
  $('again').hidden = false;
  $('again').onclick = () => play(game);
}

// ---- Files kept in the browser ----

// Writes what the game changed to the browser's storage; the list follows.
async function persist() {
  const c = current;
  if (c && (await c.files.persist()) && c === current) listFiles();
}
let persistTimer = null;
function persistSoon() {
  clearTimeout(persistTimer);
  persistTimer = setTimeout(persist, 0);
}

function download(name) {
  const link = document.createElement('a');
  const blob = new Blob([current.files.read(name)], { type: 'application/octet-stream' });
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

function listFiles() {
  const names = current.files.names().filter(kindOfFile).sort();
  $('files').replaceChildren(...names.map((name) => {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = name;
    button.title = `Download ${name}`;
    button.onclick = () => download(name);
    item.append(button, ` ${kindOfFile(name)}`);
    return item;
  }));
  $('nofiles').hidden = names.length > 0;
}

// Save files from elsewhere (the terminal version writes the same files).
async function uploadSaves(fileList) {
  if (!current) return;
  for (const file of fileList) {
    current.files.write(file.name.toUpperCase(), new Uint8Array(await file.arrayBuffer()));
  }
  await persist();
}

// ---- Games ----

// A game's files from the site: prefix + each extension, in upper case or,
// failing that, in lower case (a web server minds the case; the game's
// name is taken as written).
async function fetchGame(prefix) {
  const name = gameNameOfPrefix(prefix);
  const base = prefix.slice(0, prefix.lastIndexOf('/') + 1);
  const stem = prefix.slice(base.length);
  const fetchFile = async (file) => {
    const response = await fetch(base + encodeURIComponent(file)).catch(() => null);
    return response && response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
  };
  const fetched = await Promise.all(kGameExtensions.map(async (ext) => {
    const bytes = (await fetchFile(stem + ext)) || (await fetchFile(stem + ext.toLowerCase()));
    return bytes && [name + ext, bytes];
  }));
  return { name, files: fetched.filter(Boolean) };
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
  play({ name: game.name, files: contents });
}

// ---- The page ----

// The cells are as wide as the characters of the font the browser chose.
function measureCells() {
  const screen = $('screen');
  const probe = document.createElement('span');
  probe.style.position = 'absolute';
  probe.style.visibility = 'hidden';
  probe.textContent = 'M'.repeat(80);
  screen.append(probe);
  const width = probe.getBoundingClientRect().width / 80;
  probe.remove();
  if (width > 0) screen.style.setProperty('--cell-width', `${width / currentScale(screen)}px`);
}

function currentScale(screen) {
  return screen.getBoundingClientRect().width / screen.offsetWidth || 1;
}

// The screen keeps its shape and fills the play area; on a tall screen (a
// phone held upright) it sits at the top, above the on-screen keyboard.
function fitScreen() {
  const screen = $('screen');
  const area = $('play');
  const margin = 0.98;
  const scale = margin * Math.min(area.clientWidth / screen.offsetWidth,
                                  area.clientHeight / screen.offsetHeight);
  const left = (area.clientWidth - screen.offsetWidth * scale) / 2;
  const spare = area.clientHeight - screen.offsetHeight * scale;
  const top = area.clientHeight > area.clientWidth ? Math.min(spare / 2, 8) : spare / 2;
  screen.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
}

function setUp() {
  window.addEventListener('keydown', onKeyDown);
  const field = $('keyboard');
  field.value = '_';
  field.addEventListener('input', onTyped);
  $('play').addEventListener('pointerdown', () => setTimeout(() => field.focus(), 0));
  for (const [label, key] of kMoveButtons) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.style.gridArea = label;
    button.dataset.move = label;
    button.onclick = () => {
      keys.push(key);
      field.focus();
    };
    $('moves').append(button);
  }
  const picker = (id, use) => $(id).addEventListener('change', async (e) => {
    await use(e.target.files);
    e.target.value = ''; // the same files can be picked again
    field.focus();
  });
  picker('open', openPickedFiles);
  picker('upload', uploadSaves);
  $('again').addEventListener('click', () => field.focus());
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    if (e.dataTransfer?.files.length) openPickedFiles(e.dataTransfer.files);
  });
  window.addEventListener('resize', fitScreen);
  const layOut = () => {
    measureCells();
    fitScreen();
  };
  layOut();
  document.fonts?.ready.then(layOut);
}

setUp();
const prefix = new URLSearchParams(location.search).get('game') || 'games/demo/DEMO';
// A prefix with no files plays all the same: the interpreter says what is missing.
fetchGame(prefix).then(play)
  .catch((e) => showMessage(`The player could not start: ${e.message || e}`));
