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
