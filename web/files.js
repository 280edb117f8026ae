// The game files a player picks or drops, and the folders the page keeps
// them in.

export const kGameExtensions = ['.D$$', '.DA1', '.DA2', '.DA3', '.DA4', '.DA5', '.TTL', '.INS'];

function extensionOf(name) {
  const dot = name.lastIndexOf('.');
  return dot < 0 ? '' : name.slice(dot).toUpperCase();
}

function baseOf(name) {
  const dot = name.lastIndexOf('.');
  return (dot < 0 ? name : name.slice(0, dot)).toUpperCase();
}

// From the names of picked files, the game they make: its name (upper case)
// and the names of its files; files of other games and other kinds are
// left out. The game is the one whose description file (.D$$) was picked,
// or, when none was, the one most files belong to (the interpreter then
// says which file is missing).
export function gameOfFiles(names) {
  const ours = names.filter((n) => kGameExtensions.includes(extensionOf(n)));
  if (ours.length === 0) return null;
  const described = ours.find((n) => extensionOf(n) === '.D$$');
  let game = described ? baseOf(described) : null;
  if (!game) {
    const counts = new Map();
    for (const n of ours) counts.set(baseOf(n), (counts.get(baseOf(n)) || 0) + 1);
    game = [...counts].sort((a, b) => b[1] - a[1])[0][0];
  }
  return { name: game, files: ours.filter((n) => baseOf(n) === game) };
}

// A game's name from a ?game= prefix such as "games/castle/CASTLE".
export function gameNameOfPrefix(prefix) {
  return baseOf(prefix.slice(prefix.lastIndexOf('/') + 1) + '.x');
}

// The files the page offers for download and which kind they are.
export function kindOfFile(name) {
  switch (extensionOf(name)) {
    case '.SAV': return 'save';
    case '.SCR': return 'transcript';
    case '.CLR': return 'colours';
    default: return null;
  }
}

// The game in progress that the interpreter keeps between visits: its
// automatic save and its screen. They are not the player's files.
export const kKeptGameExtensions = ['.ASV', '.ASC'];
// Beside them the page keeps what scrolled off its screen.
export const kScrollbackExtension = '.ASB';

// Where the interpreter finds a game's files and keeps its own.
export const gameFolder = (game) => `/games/${game}`;
export const saveFolder = (game) => `/saves/${game}`;
export const keptFolder = (game) => `/kept/${game}`;
