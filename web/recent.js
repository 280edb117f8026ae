// A player's own games: the files picked or dropped open a game, kept for
// the next visit, and the last ones played are listed with the demo.
import { gameOfFiles } from './files.js';
import { fetchGame, hasDescription, kDemoPrefix, kRecentGames } from './games.js';
import { showMessage } from './messages.js';

const $ = (id) => document.getElementById(id);

// A player's own games, the last played first, and the demo, as buttons.
export async function listRecentGames(player) {
  const store = await player.store;
  const shown = player.playing()?.game.name;
  const own = (await store.games()).filter((g) => g.name !== shown).slice(0, kRecentGames);
  const buttons = own.map(({ name }) => [name, async () => {
    const kept = await store.game(name);
    if (kept) player.play({ name: kept.name, files: kept.files });
  }]);
  if (shown !== 'DEMO') buttons.push(['DEMO', async () => player.play(await fetchGame(kDemoPrefix))]);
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

export async function openPickedFiles(player, fileList) {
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
  if (hasDescription(own)) await (await player.store).putGame(own).catch(() => {});
  player.play(own);
}
