// The files a game keeps in the browser are written back when they change,
// only what changed, so that two tabs keep each other's files.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { KeptFiles } from '../../web/storage.js';
import { MemoryStore, localStore, openStore, readSetting, writeSetting } from '../../web/store.js';

// A file system of one folder with the calls KeptFiles makes.
function fakeFS() {
  const files = new Map();
  let clock = 0;
  const FS = {
    files,
    readdir: () => ['.', '..', ...files.keys()],
    stat: (path) => files.get(path.slice(path.lastIndexOf('/') + 1)).stat,
    readFile: (path) => files.get(path.slice(path.lastIndexOf('/') + 1)).bytes,
    writeFile: (path, bytes) => files.set(path.slice(path.lastIndexOf('/') + 1),
      { bytes, stat: { size: bytes.length, mtime: new Date(++clock) } }),
    unlink: (path) => files.delete(path.slice(path.lastIndexOf('/') + 1)),
    mkdir: () => {},
  };
  return FS;
}

// The store as one tab sees it, every write recorded; one store may serve
// two tabs.
function fakeStore() {
  const store = new MemoryStore();
  store.writes = [];
  const write = store.write.bind(store);
  store.write = async (folder, changes) => {
    store.writes.push([...changes].map(([n, b]) => `${b ? 'put' : 'remove'} ${n}`));
    await write(folder, changes);
  };
  return store;
}

const bytes = (...values) => new Uint8Array(values);
const stored = async (store) => (await store.read('DEMO')).map(([n]) => n).sort();

test('only what changed is written back, and only what was removed is removed', async () => {
  const store = fakeStore();
  await store.write('DEMO', new Map([['OLD.SAV', bytes(1)]]));
  store.writes = [];
  const kept = await KeptFiles.open(fakeFS(), 'DEMO', store);
  assert.deepEqual(kept.names(), ['OLD.SAV']);
  assert.equal(await kept.persist(), false);
  kept.write('TRIP.SAV', bytes(1, 2, 3));
  assert.equal(await kept.persist(), true);
  assert.equal(await kept.persist(), false);
  kept.write('TRIP.SAV', bytes(4)); // the game saved again
  kept.remove('OLD.SAV');
  assert.equal(await kept.persist(), true);
  assert.deepEqual(store.writes, [['put TRIP.SAV'], ['put TRIP.SAV', 'remove OLD.SAV']]);
  assert.deepEqual(await stored(store), ['TRIP.SAV']);
});

test('two tabs on one folder keep each other\'s files', async () => {
  const store = fakeStore();
  const a = await KeptFiles.open(fakeFS(), 'DEMO', store);
  const b = await KeptFiles.open(fakeFS(), 'DEMO', store);
  b.write('BEACH.SAV', bytes(1));
  await b.persist();
  a.write('DUNES.SAV', bytes(2));
  a.write('DEMO.ASV', bytes(3));
  await a.persist();
  a.remove('DEMO.ASV');
  await a.persist();
  assert.deepEqual(await stored(store), ['BEACH.SAV', 'DUNES.SAV']);
});

test('writes asked for at once are made one after the other', async () => {
  const kept = await KeptFiles.open(fakeFS(), 'DEMO', fakeStore());
  kept.write('A.SAV', bytes(1));
  const results = await Promise.all([kept.persist(), kept.persist(), kept.persist()]);
  assert.deepEqual(results, [true, false, false]);
});

test('a folder the game has not made yet holds nothing', () => {
  const kept = new KeptFiles({ readdir: () => { throw new Error('ENOENT'); } }, 'NEW', fakeStore());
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
  const store = fakeStore();
  await store.write('DEMO', new Map([['OLD.SAV', bytes(1)], ['GONE.SAV', bytes(2)]]));
  // The write back does not end (the tab closed).
  const closing = { read: (folder) => store.read(folder), write: () => new Promise(() => {}) };
  const kept = await KeptFiles.open(fakeFS(), 'DEMO', closing, local);
  kept.write('DEMO.ASV', bytes(68, 0, 255));
  kept.remove('GONE.SAV');
  kept.persist();
  assert.equal(local.items.size, 1, 'journalled before the write back');

  // The next visit: storage as it was before the write back, plus the journal.
  const again = await KeptFiles.open(fakeFS(), 'DEMO', store, local);
  assert.deepEqual(again.names().sort(), ['DEMO.ASV', 'OLD.SAV'], 'a file removed since is gone again');
  assert.deepEqual([...again.read('DEMO.ASV')], [68, 0, 255]);
  assert.equal(local.items.size, 0);
  assert.deepEqual(await stored(store), ['DEMO.ASV', 'OLD.SAV'], 'and written back');
});

test('a journal too big for localStorage is left out; the write back goes on', async () => {
  const local = { ...fakeLocal(), setItem: () => { throw new Error('QuotaExceededError'); } };
  const store = fakeStore();
  const kept = await KeptFiles.open(fakeFS(), 'DEMO', store, local);
  kept.write('BIG.SCR', new Uint8Array(10));
  assert.equal(await kept.persist(), true);
  assert.deepEqual(await stored(store), ['BIG.SCR']);
});

test('blocked site data: no localStorage, no IndexedDB, and the files are kept in memory', async () => {
  const blocked = { get localStorage() { throw new Error('SecurityError'); } };
  assert.equal(localStore(blocked), null);
  assert.equal(readSetting('plove-text-size', null), null);
  writeSetting('plove-text-size', '2', null); // nothing thrown
  const store = await openStore(undefined);
  assert.equal(store.kept, false);
  const kept = await KeptFiles.open(fakeFS(), 'DEMO', store, null);
  kept.write('A.SAV', bytes(1));
  await kept.persist();
  assert.deepEqual(await stored(store), ['A.SAV']);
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
  const kept = new KeptFiles(FS, 'DEMO', fakeStore());
  kept.write('DEMO.ASV', new Uint8Array([1]));
  kept.lend('/kept/DEMO', ['DEMO.ASV', 'DEMO.ASC']);
  assert.deepEqual([...FS.readFile('/kept/DEMO/DEMO.ASV')], [1]);
  const before = kept.markOf('/saves/DEMO/DEMO.ASV');
  kept.takeBack('/kept/DEMO', ['DEMO.ASV', 'DEMO.ASC']);
  assert.equal(kept.markOf('/saves/DEMO/DEMO.ASV'), before, 'unchanged: not copied again');
  FS.writeFile('/kept/DEMO/DEMO.ASV', new Uint8Array([2]));
  FS.writeFile('/kept/DEMO/DEMO.ASC', new Uint8Array([3]));
  kept.takeBack('/kept/DEMO', ['DEMO.ASV', 'DEMO.ASC']);
  assert.deepEqual([...kept.read('DEMO.ASV')], [2]);
  assert.deepEqual([...kept.read('DEMO.ASC')], [3]);
  FS.unlink('/kept/DEMO/DEMO.ASV');
  kept.takeBack('/kept/DEMO', ['DEMO.ASV', 'DEMO.ASC']);
  assert.deepEqual(kept.names(), ['DEMO.ASC']);
});
