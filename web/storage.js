// The files a game keeps in the browser: its save, colour and transcript
// files live in emscripten's IDBFS (IndexedDB), one folder per game, and
// are written back to it whenever the game has changed them.
//
// Writing to IndexedDB takes a while and a page being closed may not wait
// for it, so what changed is first put in localStorage at once, as a
// journal of files not yet written back; opening the folder again applies
// it. A journal that does not fit is left out: IndexedDB still has the
// files soon after.
import { saveFolder } from './files.js';

// A longer file (a transcript of a long game) is left to IndexedDB alone:
// the journal is written at every turn.
const kJournalledBytes = 256 * 1024;

function sync(FS, populate) {
  return new Promise((resolve) => FS.syncfs(populate, (err) => {
    if (err) console.warn('plove: files not kept:', err);
    resolve(!err); // the game plays on; its files last until the page closes
  }));
}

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
  // Mounts the browser's storage in the module's file system and reads it.
  static async open(FS, game, local = globalThis.localStorage) {
    FS.mkdir('/saves');
    FS.mount(FS.filesystems.IDBFS, {}, '/saves');
    await sync(FS, true);
    const files = new KeptFiles(FS, game, local);
    files.written = new Map(files.names().map((n) => [n, files.fileSignature(n)]));
    if (files.applyJournal()) await files.persist();
    return files;
  }

  constructor(FS, game, local = null) {
    this.FS = FS;
    this.folder = saveFolder(game);
    this.local = local;
    this.journalKey = `plove-unsaved:${this.folder}`;
    this.signature = null;
    this.written = new Map(); // name -> signature of the file as written back
    this.mirrored = new Map(); // name -> size and time of the copy last taken
    this.saving = Promise.resolve();
  }

  // Copies the named files, those there are, into another folder (one
  // outside the browser's storage), and from then on takes them back from
  // there when they have changed; one removed there is removed here.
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

  fileSignature(name) {
    const s = this.FS.stat(`${this.folder}/${name}`);
    return `${s.size}:${+s.mtime}`;
  }

  // What the folder holds, to see whether it has changed.
  currentSignature() {
    return this.names().map((n) => `${n}:${this.fileSignature(n)}`).join('|');
  }

  // The files not yet written back, into localStorage now.
  writeJournal() {
    if (!this.local) return;
    const names = this.names();
    const files = {};
    for (const name of names) {
      if (this.FS.stat(`${this.folder}/${name}`).size > kJournalledBytes) continue;
      if (this.written.get(name) !== this.fileSignature(name)) {
        files[name] = bytesToText(this.read(name));
      }
    }
    try {
      this.local.setItem(this.journalKey, JSON.stringify({ names, files }));
    } catch {
      this.local.removeItem(this.journalKey); // too big: IndexedDB has to do
    }
  }

  // Puts what the journal holds into the folder; true when it held anything.
  applyJournal() {
    const saved = this.local?.getItem(this.journalKey);
    if (!saved) return false;
    try {
      const { names, files } = JSON.parse(saved);
      for (const name of this.names()) if (!names.includes(name)) this.remove(name);
      for (const [name, text] of Object.entries(files)) this.write(name, textToBytes(text));
    } catch {
      // a journal that cannot be read is dropped; the files are as last written back
    }
    this.local.removeItem(this.journalKey);
    return true;
  }

  // Writes the folder to the browser's storage when it has changed; resolves
  // to whether it had. The journal is written before this returns.
  persist() {
    const signature = this.currentSignature();
    const changed = signature !== this.signature;
    if (changed) {
      this.signature = signature;
      this.writeJournal();
    }
    const done = this.saving.then(async () => {
      if (!changed) return false;
      const names = this.names();
      const signatures = new Map(names.map((n) => [n, this.fileSignature(n)]));
      if (await sync(this.FS, false)) {
        this.written = signatures;
        if (this.currentSignature() === signature) this.local?.removeItem(this.journalKey);
      }
      return true;
    });
    this.saving = done;
    return done;
  }
}
