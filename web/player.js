// The game being played: a fresh run (run.js) and module a game, from the
// keys typed while the page loads to the game's end; and what the page's
// parts ask of it: a key for the game, reading back, the status read out.
import { gameFolder, keptFolder, saveFolder } from './files.js';
import { rememberGame } from './games.js';
import { showHistory } from './history.js';
import { fetchInterpreter, moduleOptions } from './interpreter.js';
import { keptNames, noteNothingKept, persist, scrollbackName, showFiles } from './kept.js';
import { KeyQueue } from './keyqueue.js';
import { Layout } from './layout.js';
import { clearMessage, showMessage, showNote } from './messages.js';
import { hideElsewhere } from './questions.js';
import { listRecentGames } from './recent.js';
import { GameRun } from './run.js';
import { statusParts } from './screen.js';
import { tone } from './sound.js';
import { KeptFiles } from './storage.js';
import { localStore, openStore } from './store.js';
import { GameTabs } from './tabs.js';
import { askToTakeOver, takenOver } from './takeover.js';

const $ = (id) => document.getElementById(id);

export class Player {
  // grid: the CellGrid; status: what tests and benchmarks read (window.plove).
  constructor(grid, status) {
    this.grid = grid;
    this.status = status;
    this.run = null; // the game being played (a GameRun), from the first on
    this.firstKeys = new KeyQueue(); // typed while the page loads: the first game's
    this.layout = new Layout(document, grid, () => this.run?.scrollback.rows ?? [], status);
    this.compiled = fetchInterpreter();
    this.store = openStore(); // a promise of the store
    this.tabs = new GameTabs();
  }

  // Where a key goes: nowhere while the game is left for another tab.
  keys() {
    return this.run ? (this.run.stopped ? null : this.run.keys) : this.firstKeys;
  }

  // Whether the run `mine` is the game being played: one left behind
  // (another was opened while it paused, or another tab took it over) draws
  // nothing more and waits for ever.
  isLive(mine) {
    return mine === this.run && !mine.stopped;
  }

  // The game being played, once its files are open.
  playing() {
    const { run } = this;
    return run && !run.stopped && run.files ? run : null;
  }

  // A key for the game from the keyboard or a button.
  sendKey(key) {
    this.scrollBack(-Infinity);
    this.keys()?.push(key);
  }

  // The typing field takes the keys again (after a button, a menu ...).
  backToGame() {
    if (!this.status.ended) $('keyboard').focus({ preventScroll: true });
  }

  // Moves the view by rows (positive: back, up the text); -Infinity returns
  // to the live screen.
  scrollBack(rows) {
    const { run } = this;
    if (this.status.flowing) this.layout.scrollFlow(rows);
    else if (run?.scrollback.scroll(rows)) showHistory(this.grid, run.scrollback);
  }

  announce(text) {
    if (text) $('announce').textContent = text;
  }

  speakStatus() {
    // Said again even when unchanged: the region is emptied first.
    $('announce').textContent = '';
    setTimeout(() => this.announce(statusParts(this.grid.rowText(1)).join(', ')), 50);
  }

  // A game: {name, files: [[fileName, Uint8Array]]}. Each game gets a fresh
  // module; one still waiting for a key is left behind.
  async play(game, { keepMessage = false, steal = false } = {}) {
    const { grid } = this;
    const mine = new GameRun(game, grid, this.run ? new KeyQueue() : this.firstKeys);
    this.run = mine;
    tone(0); // a game left behind may have been sounding
    showHistory(grid, mine.scrollback);
    $('again').hidden = true;
    if (!keepMessage) clearMessage();
    showNote('');
    await this.tabs.hold(game.name, {
      steal,
      ask: () => askToTakeOver(this, mine),
      lost: () => takenOver(this, mine),
    });
    if (!this.isLive(mine)) return;
    hideElsewhere();
    const store = await this.store;
    if (!store.kept) noteNothingKept();
    const M = await createPlove(moduleOptions(this, mine));
    if (!this.isLive(mine)) return;
    M.FS.mkdir('/games');
    M.FS.mkdir(gameFolder(game.name));
    for (const [name, bytes] of game.files) M.FS.writeFile(`${gameFolder(game.name)}/${name}`, bytes);
    M.FS.mkdir('/saves');
    const files = await KeptFiles.open(M.FS, game.name, store, localStore());
    if (!this.isLive(mine)) return;
    M.FS.mkdir('/kept');
    M.FS.mkdir(keptFolder(game.name));
    files.lend(keptFolder(game.name), keptNames(game));
    mine.files = files;
    rememberGame(game);
    showFiles(this, mine);
    listRecentGames(this);
    document.title = `${game.name} - PLOVE`;
    const path = `${gameFolder(game.name)}/${game.name}`;
    try {
      await M.ccall('plove_play', 'number', ['string', 'string', 'string'],
                    [path, saveFolder(game.name), keptFolder(game.name)], { async: true });
    } catch (e) {
      showMessage(`plove: the game stopped: ${e.message || e}`); // a fault of ours
    }
    if (!this.isLive(mine)) return;
    mine.ended = true;
    this.layout.choose(); // the last screen, without the cursor
    files.remove(scrollbackName(game)); // the next visit starts afresh
    await persist(this);
    grid.setCursor(1, 1, false); // nothing more is typed
    $('again').hidden = false;
    $('again').onclick = () => this.play(game);
    this.announce(mine.speech.end());
    $('again').focus();
  }
}
