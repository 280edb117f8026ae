// The game's files kept in the browser (storage.js): what the game wrote,
// written back at each key wait; a new game, a file deleted, save files
// uploaded; the kept game and how far it read back.
import { listFiles } from './filelist.js';
import { kKeptGameExtensions, kScrollbackExtension, keptFolder } from './files.js';
import { ask } from './questions.js';
import { kCols } from './screen.js';
import { showNote } from './messages.js';

export const keptNames = (game) => kKeptGameExtensions.map((ext) => game.name + ext);
export const scrollbackName = (game) => game.name + kScrollbackExtension;

// Writes what the game of `player` changed to the browser's storage, the
// kept game too; the list follows.
export async function persist(player) {
  const c = player.playing();
  if (!c) return;
  c.files.takeBack(keptFolder(c.game.name), keptNames(c.game));
  if (c.scrollback.changed && !c.ended) c.files.write(scrollbackName(c.game), c.scrollback.encode());
  if ((await c.files.persist()) && c === player.playing()) showFiles(player, c);
}

// A game resumed reads back as far as it did when it was left.
export function readBackAsBefore(mine) {
  const name = scrollbackName(mine.game);
  if (mine.files.names().includes(name)) mine.scrollback.decode(mine.files.read(name), kCols);
}

// Starts the game afresh: the kept game is dropped first.
export async function newGame(player) {
  const c = player.playing();
  if (!c) return;
  c.stopped = true; // the game being played draws nothing more
  for (const name of [...keptNames(c.game), scrollbackName(c.game)]) c.files.remove(name);
  await c.files.persist();
  await player.play(c.game);
}

// The files of the run `mine` as a list, each with its delete button.
export const showFiles = (player, mine) => listFiles(mine.files, (name) => deleteFile(player, name));

async function deleteFile(player, name) {
  const c = player.playing();
  const sure = await ask({
    title: `Delete ${name}?`, text: 'It is removed from this browser for good.',
    yes: 'Delete', no: 'Keep it',
  }, () => player.backToGame());
  if (!sure || c !== player.playing()) return;
  c.files.remove(name);
  showFiles(player, c);
  await persist(player);
}

// Save files from elsewhere (the terminal version writes the same files).
export async function uploadSaves(player, fileList) {
  const c = player.playing();
  if (!c) return;
  for (const file of fileList) {
    c.files.write(file.name.toUpperCase(), new Uint8Array(await file.arrayBuffer()));
  }
  await persist(player);
}

// Said once: where the browser keeps nothing for the page, the game still
// plays.
let toldNothingKept = false;
export function noteNothingKept() {
  if (toldNothingKept) return;
  toldNothingKept = true;
  showNote('This browser keeps nothing for this page (its site data is blocked), so ' +
    'saves and the game in progress last only until the tab is closed.');
}
