// The games the page plays: those of the site (the demo, a ?game=
// prefix), fetched, and a player's own, opened from their files and kept
// in the store so that the next visit can put them back; which was played
// last is a setting.
import { gameNameOfPrefix, kGameExtensions } from './files.js';
import { readSetting, writeSetting } from './store.js';

export const kDemoPrefix = 'games/demo/DEMO';
const kLastGameKey = 'plove-last-game';
// How many of a player's own games the bar lists.
export const kRecentGames = 5;

// A game's files from the site: prefix + each extension, in upper case or,
// failing that, in lower case (a web server minds the case; the game's
// name is taken as written). Resolves to {name, files: [[name, bytes]], prefix}.
export async function fetchGame(prefix) {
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
  return { name, files: fetched.filter(Boolean), prefix };
}

export const hasDescription = (game) => game.files.some(([name]) => /\.D\$\$$/i.test(name));

// The page's own words for a ?game= whose files are not on the site.
export function notFoundWords(prefix, game, href) {
  const folder = new URL(prefix.slice(0, prefix.lastIndexOf('/') + 1), href).href;
  const stem = prefix.slice(prefix.lastIndexOf('/') + 1);
  const found = game.files.map(([name]) => name);
  return `No game could be loaded from "?game=${prefix}". The page looked in ${folder} for ` +
    `${stem}.D$$ (the game's description) and its other files ` +
    `${kGameExtensions.slice(1).join(' ')}, each in upper and in lower case` +
    `${found.length ? `, and found only ${found.join(' ')}` : ', and found none of them'}. ` +
    'Check the address, pick the game\'s files with "Open a game…", or play the demo. ' +
    'The interpreter says:';
}

// Remembers the game being played: a site game by its prefix, a
// player's own by its name (its files are in the store).
export function rememberGame(game) {
  writeSetting(kLastGameKey, JSON.stringify(game.prefix ? { prefix: game.prefix } : { own: game.name }));
}

// The game to start with: the ?game= asked for, else the one played last
// (a player's own from the store, which `store` resolves to), else the
// demo. A game of the site is fetched without waiting for the store.
export async function firstGame(search, store) {
  const asked = new URLSearchParams(search).get('game');
  if (asked) return fetchGame(asked);
  let last = null;
  try {
    last = JSON.parse(readSetting(kLastGameKey));
  } catch {
    // no setting, or one that cannot be read: the demo
  }
  if (last?.own) {
    const kept = await (await store).game(last.own);
    if (kept) return { name: kept.name, files: kept.files };
  }
  return fetchGame(last?.prefix || kDemoPrefix);
}
