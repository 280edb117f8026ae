// The files a game keeps in the browser are written back when they change.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { KeptFiles } from '../../web/storage.js';

// A file system of one folder with the calls KeptFiles makes, counting syncs.
function fakeFS() {
  const files = new Map();
  const FS = {
    syncs: [],
    files,
    readdir: () => ['.', '..', ...files.keys()],
    stat: (path) => files.get(path.slice(path.lastIndexOf('/') + 1)).stat,
    readFile: (path) => files.get(path.slice(path.lastIndexOf('/') + 1)).bytes,
    writeFile: (path, bytes) => files.set(path.slice(path.lastIndexOf('/') + 1),
      { bytes, stat: { size: bytes.length, mtime: new Date(files.size + 1) } }),
    syncfs: (populate, done) => { FS.syncs.push(populate); done(null); },
  };
  return FS;
}

test('the folder is written back only when its files have changed', async () => {
  const FS = fakeFS();
  const kept = new KeptFiles(FS, 'DEMO');
  assert.equal(await kept.persist(), true); // the first look writes
  assert.equal(await kept.persist(), false);
  kept.write('TRIP.SAV', new Uint8Array([1, 2, 3]));
  assert.equal(await kept.persist(), true);
  assert.equal(await kept.persist(), false);
  FS.files.get('TRIP.SAV').stat = { size: 4, mtime: new Date(9) }; // the game saved again
  assert.equal(await kept.persist(), true);
  assert.deepEqual(FS.syncs, [false, false, false]);
  assert.deepEqual(kept.names(), ['TRIP.SAV']);
  assert.deepEqual([...kept.read('TRIP.SAV')], [1, 2, 3]);
});

test('writes asked for at once are made one after the other', async () => {
  const FS = fakeFS();
  const kept = new KeptFiles(FS, 'DEMO');
  kept.write('A.SAV', new Uint8Array([1]));
  const results = await Promise.all([kept.persist(), kept.persist(), kept.persist()]);
  assert.deepEqual(results, [true, false, false]);
});

test('a folder the game has not made yet holds nothing', () => {
  const kept = new KeptFiles({ readdir: () => { throw new Error('ENOENT'); } }, 'NEW');
  assert.deepEqual(kept.names(), []);
});

// localStorage as far as KeptFiles uses it.
function fakeLocal() {
  const items = new Map();
  return {
    items,
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => items.set(key, String(value)),
    removeItem: (key) => items.delete(key),
  };
}

test('what changed is in the journal at once and applied when the folder opens again', async () => {
  const local = fakeLocal();
  const FS = fakeFS();
  let finish = null;
  // The first write back does not end (the tab closed); later ones do.
  FS.syncfs = (populate, done) => (finish ? done(null) : (finish = done));
  const kept = new KeptFiles(FS, 'DEMO', local);
  kept.write('DEMO.ASV', new Uint8Array([68, 0, 255]));
  kept.persist();
  assert.equal(local.items.size, 1, 'journalled before the write back');

  // The next visit: storage as it was before the write back, plus the journal.
  const next = fakeFS();
  next.files.set('OLD.SAV', { bytes: new Uint8Array([1]), stat: { size: 1, mtime: new Date(1) } });
  next.unlink = (path) => next.files.delete(path.slice(path.lastIndexOf('/') + 1));
  const again = new KeptFiles(next, 'DEMO', local);
  assert.equal(again.applyJournal(), true);
  assert.deepEqual(again.names(), ['DEMO.ASV'], 'a file gone since is gone again');
  assert.deepEqual([...again.read('DEMO.ASV')], [68, 0, 255]);
  assert.equal(local.items.size, 0);

  // Written back, the journal is no longer needed.
  await new Promise((resolve) => setImmediate(resolve));
  kept.write('DEMO.ASV', new Uint8Array([1]));
  kept.persist();
  assert.equal(local.items.size, 1);
  finish(null);
  await kept.persist();
  assert.equal(local.items.size, 0);
});

test('a journal too big for localStorage is left out; the write back goes on', async () => {
  const local = { ...fakeLocal(), setItem: () => { throw new Error('QuotaExceededError'); } };
  const FS = fakeFS();
  const kept = new KeptFiles(FS, 'DEMO', local);
  kept.write('BIG.SCR', new Uint8Array(10));
  assert.equal(await kept.persist(), true);
  assert.deepEqual(FS.syncs, [false]);
});

test('the kept game is lent to another folder and taken back when it changes there', () => {
  // One file system of two folders, as the page's module has.
  const files = new Map();
  let clock = 0;
  const FS = {
    readdir: (dir) => ['.', '..', ...[...files.keys()].filter((p) => p.startsWith(`${dir}/`))
      .map((p) => p.slice(dir.length + 1))],
    stat: (path) => {
      if (!files.has(path)) throw new Error('ENOENT');
      return files.get(path).stat;
    },
    readFile: (path) => files.get(path).bytes,
    writeFile: (path, bytes) => files.set(path, { bytes, stat: { size: bytes.length, mtime: new Date(++clock) } }),
    unlink: (path) => files.delete(path),
    mkdir: () => {},
  };
  const kept = new KeptFiles(FS, 'DEMO');
  kept.write('DEMO.ASV', new Uint8Array([1]));
  kept.lend('/kept/DEMO', ['DEMO.ASV', 'DEMO.ASC']);
  assert.deepEqual([...FS.readFile('/kept/DEMO/DEMO.ASV')], [1]);
  const before = kept.fileSignature('DEMO.ASV');
  kept.takeBack('/kept/DEMO', ['DEMO.ASV', 'DEMO.ASC']);
  assert.equal(kept.fileSignature('DEMO.ASV'), before, 'unchanged: not copied again');
  FS.writeFile('/kept/DEMO/DEMO.ASV', new Uint8Array([2]));
  FS.writeFile('/kept/DEMO/DEMO.ASC', new Uint8Array([3]));
  kept.takeBack('/kept/DEMO', ['DEMO.ASV', 'DEMO.ASC']);
  assert.deepEqual([...kept.read('DEMO.ASV')], [2]);
  assert.deepEqual([...kept.read('DEMO.ASC')], [3]);
  FS.unlink('/kept/DEMO/DEMO.ASV');
  kept.takeBack('/kept/DEMO', ['DEMO.ASV', 'DEMO.ASC']);
  assert.deepEqual(kept.names(), ['DEMO.ASC']);
});
