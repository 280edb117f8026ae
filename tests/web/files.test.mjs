// The game files a player picks, and the page's folders.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { gameNameOfPrefix, gameOfFiles, kindOfFile, saveFolder } from '../../web/files.js';

test('the picked files make the game whose description file is among them, any letter case', () => {
  const picked = ['castle.d$$', 'CASTLE.DA1', 'Castle.Da2', 'castle.ttl', 'notes.txt'];
  assert.deepEqual(gameOfFiles(picked),
    { name: 'CASTLE', files: ['castle.d$$', 'CASTLE.DA1', 'Castle.Da2', 'castle.ttl'] });
  assert.deepEqual(gameOfFiles(['OTHER.DA1', 'DEMO.D$$', 'DEMO.DA1', 'DEMO.INS']),
    { name: 'DEMO', files: ['DEMO.D$$', 'DEMO.DA1', 'DEMO.INS'] });
});

test('without a description file the game is the one most files belong to', () => {
  assert.deepEqual(gameOfFiles(['A.DA1', 'B.DA1', 'B.DA2']),
    { name: 'B', files: ['B.DA1', 'B.DA2'] });
});

test('files that are no game\'s give none', () => {
  assert.equal(gameOfFiles([]), null);
  assert.equal(gameOfFiles(['readme.txt', 'GAME.SAV', 'GAME']), null);
});

test('a ?game= prefix names its game', () => {
  assert.equal(gameNameOfPrefix('games/demo/DEMO'), 'DEMO');
  assert.equal(gameNameOfPrefix('https://example.org/c/castle'), 'CASTLE');
  assert.equal(gameNameOfPrefix('castle'), 'CASTLE');
});

test('the page offers saves, transcripts and colour files, each game in its own folder', () => {
  assert.equal(kindOfFile('DEMO.SAV'), 'save');
  assert.equal(kindOfFile('demo.scr'), 'transcript');
  assert.equal(kindOfFile('DEMO.CLR'), 'colours');
  assert.equal(kindOfFile('DEMO.D$$'), null);
  assert.notEqual(saveFolder('DEMO'), saveFolder('CASTLE'));
});
