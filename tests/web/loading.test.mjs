// The loading line: a part of a known length, kilobytes of one unknown.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { loadingWords } from '../../web/loading.js';

test('the loading line says the part received, or the kilobytes when the length is unknown', () => {
  for (const [received, total, words] of [
    [0, 1000, 'Loading the player… 0 %'],
    [455, 1000, 'Loading the player… 46 %'],
    [1200, 1000, 'Loading the player… 100 %'],
    [50 * 1024, null, 'Loading the player… 50 KB'],
  ]) {
    assert.equal(loadingWords(received, total), words);
  }
});
