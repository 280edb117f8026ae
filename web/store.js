// The browser's storage as the page uses it: an IndexedDB database of
// files, one record a file keyed by its game's folder and its name, and
// of the games a player opened from their own files. Each write names the
// files it puts and removes, so two tabs never take away each other's.
//
// Where the browser keeps nothing for the page (site data blocked, a
// sandboxed frame, no IndexedDB), the same calls work on memory for as
// long as the tab is open.

const kDatabase = 'plove';
const kFiles = 'files'; // [folder, name] -> Uint8Array
const kGames = 'games'; // name -> {name, files: [[name, Uint8Array]], played}
// A browser that neither opens nor refuses the database in this time
// (seen with storage blocked) is taken as keeping nothing.
const kOpenTimeoutMs = 3000;

// localStorage, or null where reading it throws (site data blocked).
export function localStore(scope = globalThis) {
  try {
    const local = scope.localStorage;
    local.getItem('plove-probe');
    return local;
  } catch {
    return null;
  }
}

// Reads a setting from localStorage; null when there is none or no storage.
export function readSetting(key, local = localStore()) {
  try {
    return local ? local.getItem(key) : null;
  } catch {
    return null;
  }
}

export function writeSetting(key, value, local = localStore()) {
  try {
    local?.setItem(key, value);
  } catch {
    // not kept: the setting holds for this visit
  }
}

const folderRange = (folder) => IDBKeyRange.bound([folder, ''], [folder, '\uffff']);

function done(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error);
  });
}

class BrowserStore {
  constructor(db) {
    this.db = db;
    this.kept = true;
  }

  // The files of a folder: [[name, bytes]].
  async read(folder) {
    const store = this.db.transaction(kFiles).objectStore(kFiles);
    const [keys, values] = await Promise.all([
      done(store.getAllKeys(folderRange(folder))), done(store.getAll(folderRange(folder)))]);
    return keys.map((key, i) => [key[1], values[i]]);
  }

  // Puts and removes files of a folder: changes maps a name to its bytes,
  // or to null for a file removed.
  async write(folder, changes) {
    const transaction = this.db.transaction(kFiles, 'readwrite');
    const store = transaction.objectStore(kFiles);
    for (const [name, bytes] of changes) {
      if (bytes) store.put(bytes, [folder, name]);
      else store.delete([folder, name]);
    }
    await finished(transaction);
  }

  async putGame(game) {
    const transaction = this.db.transaction(kGames, 'readwrite');
    transaction.objectStore(kGames).put({ ...game, played: Date.now() }, game.name);
    await finished(transaction);
  }

  async game(name) {
    return (await done(this.db.transaction(kGames).objectStore(kGames).get(name))) || null;
  }

  // The games kept, the last played first: [{name, played}].
  async games() {
    const all = await done(this.db.transaction(kGames).objectStore(kGames).getAll());
    return all.map(({ name, played }) => ({ name, played })).sort((a, b) => b.played - a.played);
  }

  async removeGame(name) {
    const transaction = this.db.transaction(kGames, 'readwrite');
    transaction.objectStore(kGames).delete(name);
    await finished(transaction);
  }
}

// The same for a browser that keeps nothing.
export class MemoryStore {
  constructor() {
    this.kept = false;
    this.files = new Map(); // folder -> Map(name -> bytes)
    this.saved = new Map(); // name -> game
  }

  async read(folder) {
    return [...(this.files.get(folder) || [])];
  }

  async write(folder, changes) {
    if (!this.files.has(folder)) this.files.set(folder, new Map());
    const files = this.files.get(folder);
    for (const [name, bytes] of changes) {
      if (bytes) files.set(name, bytes);
      else files.delete(name);
    }
  }

  async putGame(game) {
    this.saved.set(game.name, { ...game, played: Date.now() });
  }

  async game(name) {
    return this.saved.get(name) || null;
  }

  async games() {
    return [...this.saved.values()].map(({ name, played }) => ({ name, played }))
      .sort((a, b) => b.played - a.played);
  }

  async removeGame(name) {
    this.saved.delete(name);
  }
}

// Earlier versions of the page kept the files in emscripten's IDBFS, a
// database named after its mount point: its files are copied over once,
// when this database is made.
const kOldDatabase = '/saves';

async function copyOldFiles(idb) {
  let old;
  try {
    old = await new Promise((resolve, reject) => {
      const request = idb.open(kOldDatabase);
      request.onupgradeneeded = () => request.transaction.abort(); // there was none
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  } catch {
    return [];
  }
  try {
    if (!old.objectStoreNames.contains('FILE_DATA')) return [];
    const store = old.transaction('FILE_DATA').objectStore('FILE_DATA');
    const [keys, values] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
    const copied = [];
    keys.forEach((path, i) => {
      const m = /^\/saves\/([^/]+)\/([^/]+)$/.exec(path);
      if (m && values[i]?.contents) copied.push([[m[1], m[2]], new Uint8Array(values[i].contents)]);
    });
    return copied;
  } finally {
    old.close();
  }
}

function openDatabase(idb) {
  return new Promise((resolve, reject) => {
    const request = idb.open(kDatabase, 1);
    let made = false;
    request.onupgradeneeded = () => {
      request.result.createObjectStore(kFiles);
      request.result.createObjectStore(kGames);
      made = true;
    };
    request.onsuccess = () => resolve({ db: request.result, made });
    request.onerror = () => reject(request.error);
    request.onblocked = () => reject(new Error('blocked'));
    setTimeout(() => reject(new Error('no answer')), kOpenTimeoutMs);
  });
}

// The page's storage: the browser's, or memory where it keeps nothing.
export async function openStore(idb = globalThis.indexedDB) {
  if (!idb) return new MemoryStore();
  try {
    const { db, made } = await openDatabase(idb);
    if (made) {
      const old = await copyOldFiles(idb);
      if (old.length) {
        const transaction = db.transaction(kFiles, 'readwrite');
        for (const [key, bytes] of old) transaction.objectStore(kFiles).put(bytes, key);
        await finished(transaction);
      }
    }
    return new BrowserStore(db);
  } catch {
    return new MemoryStore();
  }
}
