// The files a game keeps in the browser: its save, colour and transcript
// files live in emscripten's IDBFS (IndexedDB), one folder per game, and
// are written back to it whenever the game has changed them.
import { saveFolder } from './files.js';

function sync(FS, populate) {
  return new Promise((resolve) => FS.syncfs(populate, (err) => {
    if (err) console.warn('plove: files not kept:', err);
    resolve(); // the game plays on; its files last until the page closes
  }));
}

export class KeptFiles {
  // Mounts the browser's storage in the module's file system and reads it.
  static async open(FS, game) {
    FS.mkdir('/saves');
    FS.mount(FS.filesystems.IDBFS, {}, '/saves');
    await sync(FS, true);
    return new KeptFiles(FS, game);
  }

  constructor(FS, game) {
    this.FS = FS;
    this.folder = saveFolder(game);
    this.signature = null;
    this.saving = Promise.resolve();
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
    this.FS.writeFile(`${this.folder}/${name}`, bytes);
  }

  // What the folder holds, to see whether it has changed.
  currentSignature() {
    return this.names().map((n) => {
      const s = this.FS.stat(`${this.folder}/${n}`);
      return `${n}:${s.size}:${+s.mtime}`;
    }).join('|');
  }

  // Writes the folder to the browser's storage when it has changed; resolves
  // to whether it had.
  persist() {
    const done = this.saving.then(async () => {
      const signature = this.currentSignature();
      if (signature === this.signature) return false;
      this.signature = signature;
      await sync(this.FS, false);
      return true;
    });
    this.saving = done;
    return done;
  }
}
