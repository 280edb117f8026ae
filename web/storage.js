// The files a game keeps in the browser: its save, colour and transcript
// files, put in the module's file system from the page's store (store.js)
// when the game starts, and written back to it after each turn. Only what
// this tab changed is written back, and only what it removed is removed:
// a file another tab saved stays.
//
// Writing to IndexedDB takes a while and a page being closed may not wait
// for it, so what changed is first put in localStorage at once, as a
// journal of changes not yet written back; opening the folder again
// applies it. A journal that does not fit is left out: IndexedDB still has
// the files soon after.
import { saveFolder } from './files.js';

// A longer file (a transcript of a long game) is left to IndexedDB alone:
// the journal is written at every turn.
const kJournalledBytes = 256 * 1024;

// Bytes as a string of one character per byte, for localStorage.
export function bytesToText(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  }
  return text;
}

export function textToBytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

export class KeptFiles {
  // Puts the game's stored files in its folder, with the changes the last
  // visit had no time to write back.
  static async open(FS, game, store, local = null) {
    const files = new KeptFiles(FS, game, store, local);
    for (const [name, bytes] of await store.read(game)) files.write(name, bytes);
    files.seen = files.marks();
    if (files.applyJournal()) await files.persist();
    return files;
  }

  constructor(FS, game, store, local = null) {
    this.FS = FS;
    this.game = game;
    this.folder = saveFolder(game);
    this.store = store;
    this.local = local;
    this.journalKey = `plove-unsaved:${this.folder}`;
    this.seen = new Map(); // name -> mark of the file as last written back or read
    this.unwritten = new Map(); // name -> bytes, or null for a removal, not yet stored
    this.mirrored = new Map(); // name -> mark of the lent copy last taken
    this.saving = Promise.resolve();
  }

  // Copies the named files, those there are, into another folder (one
  // the game writes without this folder's bookkeeping), and from then on
  // takes them back from there when they have changed; one removed there
  // is removed here.
  lend(folder, names) {
    for (const name of names) {
      if (!this.names().includes(name)) continue;
      this.FS.writeFile(`${folder}/${name}`, this.read(name));
      this.mirrored.set(name, this.markOf(`${folder}/${name}`));
    }
  }

  takeBack(folder, names) {
    for (const name of names) {
      const mark = this.markOf(`${folder}/${name}`);
      if (mark === (this.mirrored.get(name) ?? null)) continue;
      this.mirrored.set(name, mark);
      if (mark) {
        this.write(name, this.FS.readFile(`${folder}/${name}`));
      } else {
        this.remove(name);
      }
    }
  }

  markOf(path) {
    try {
      const s = this.FS.stat(path);
      return `${s.size}:${+s.mtime}`;
    } catch {
      return null; // no such file
    }
  }

  names() {
    try {
      return this.FS.readdir(this.folder).filter((n) => n !== '.' && n !== '..');
    } catch {
      return []; // the game has not made its folder yet
    }
  }

  // Each file's mark: name -> size and time.
  marks() {
    return new Map(this.names().map((n) => [n, this.markOf(`${this.folder}/${n}`)]));
  }

  read(name) {
    return this.FS.readFile(`${this.folder}/${name}`);
  }

  write(name, bytes) {
    try {
      this.FS.mkdir(this.folder);
    } catch {
      // there already
    }
    this.FS.writeFile(`${this.folder}/${name}`, bytes);
  }

  remove(name) {
    try {
      this.FS.unlink(`${this.folder}/${name}`);
    } catch {
      // gone already
    }
  }

  // What changed since the last look: name -> bytes, or null when removed.
  changes() {
    const now = this.marks();
    const changes = new Map();
    for (const [name, mark] of now) if (this.seen.get(name) !== mark) changes.set(name, this.read(name));
    for (const name of this.seen.keys()) if (!now.has(name)) changes.set(name, null);
    this.seen = now;
    return changes;
  }

  // The changes not yet written back, into localStorage now.
  writeJournal() {
    if (!this.local) return;
    const files = {};
    const removed = [];
    for (const [name, bytes] of this.unwritten) {
      if (!bytes) removed.push(name);
      else if (bytes.length <= kJournalledBytes) files[name] = bytesToText(bytes);
    }
    try {
      this.local.setItem(this.journalKey, JSON.stringify({ files, removed }));
    } catch {
      this.dropJournal(); // too big: IndexedDB has to do
    }
  }

  dropJournal() {
    try {
      this.local?.removeItem(this.journalKey);
    } catch {
      // storage gone: nothing to drop
    }
  }

  // Makes the journal's changes in the folder; true when it held any.
  applyJournal() {
    let saved = null;
    try {
      saved = this.local?.getItem(this.journalKey);
    } catch {
      return false;
    }
    if (!saved) return false;
    try {
      const { files = {}, removed = [] } = JSON.parse(saved);
      for (const name of removed) this.remove(name);
      for (const [name, text] of Object.entries(files)) this.write(name, textToBytes(text));
    } catch {
      // a journal that cannot be read is dropped; the files are as last written back
    }
    this.dropJournal();
    return true;
  }

  // Writes what changed to the browser's storage; resolves to whether
  // anything had. The journal is written before this returns.
  persist() {
    const changes = this.changes();
    if (changes.size) {
      for (const [name, bytes] of changes) this.unwritten.set(name, bytes);
      this.writeJournal();
    }
    const done = this.saving.then(async () => {
      if (!changes.size) return false;
      const batch = new Map(this.unwritten);
      try {
        await this.store.write(this.game, batch);
        for (const [name, bytes] of batch) {
          if (this.unwritten.get(name) === bytes) this.unwritten.delete(name);
        }
        if (!this.unwritten.size) this.dropJournal();
      } catch (e) {
        console.warn('plove: files not kept:', e); // they last until the page closes
      }
      return true;
    });
    this.saving = done;
    return done;
  }
}
