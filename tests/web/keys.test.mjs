// The browser's keys as the PC's.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import {
  Scan, kFunctionButtons, kMoveButtons, pageKeyOf, readingKeyOf, takesOverBrowserKey,
} from '../../web/keys.js';

const down = (key, mods = {}) => ({ key, ctrlKey: false, altKey: false, metaKey: false, ...mods });

test('characters are their code points, the control keys their PC codes', () => {
  for (const [key, code] of [['a', 97], ['Z', 90], ['7', 55], [' ', 32], ['?', 63],
    ['é', 0xe9], ['Enter', 13], ['Backspace', 8], ['Escape', 27]]) {
    assert.equal(pageKeyOf(down(key)), code, key);
  }
});

test('cursor, editing and function keys are extended keys with the PC scan codes', () => {
  for (const [key, scan] of [['ArrowUp', 72], ['ArrowDown', 80], ['ArrowLeft', 75],
    ['ArrowRight', 77], ['Home', 71], ['End', 79], ['PageUp', 73], ['PageDown', 81],
    ['Insert', 82], ['Delete', 83], ['F1', 59], ['F7', 65], ['F8', 66], ['F10', 68],
    ['F11', 133], ['F12', 134]]) {
    assert.equal(pageKeyOf(down(key)), -scan, key);
  }
});

test("the keypad's minus and plus are characters, as on the PC", () => {
  assert.equal(pageKeyOf({ ...down('-'), code: 'NumpadSubtract' }), 45);
  assert.equal(pageKeyOf({ ...down('+'), code: 'NumpadAdd' }), 43);
});

test('modifier combinations and keys the PC lacks are not the game\'s', () => {
  for (const event of [down('c', { ctrlKey: true }), down('C', { ctrlKey: true }),
    down('x', { altKey: true }), down('v', { metaKey: true }), down('Shift'), down('Tab'),
    down('Unidentified'), down('CapsLock'), down('Dead')]) {
    assert.equal(pageKeyOf(event), null, JSON.stringify(event));
  }
});

test('the function keys are taken from the browser, other keys left to it', () => {
  for (const key of ['F1', 'F3', 'F5', 'F7', 'F8', 'F12']) {
    assert.ok(takesOverBrowserKey(down(key)), key);
  }
  for (const key of ['a', 'Enter', 'ArrowUp', 'Tab', 'F']) {
    assert.ok(!takesOverBrowserKey(down(key)), key);
  }
});

test('the movement buttons send the keys of the eight directions, up, down, in and out', () => {
  const sent = Object.fromEntries(kMoveButtons);
  assert.equal(sent.N, -Scan.Up);
  assert.equal(sent.SE, -Scan.PgDn);
  assert.equal(sent.Up, 45);
  assert.equal(sent.Down, 43);
  assert.equal(sent.In, -Scan.Ins);
  assert.equal(sent.Out, -Scan.Del);
  assert.equal(new Set(kMoveButtons.map(([, key]) => key)).size, kMoveButtons.length);
});

test('Shift+PageUp and Shift+PageDown read back; PageUp alone and other keys do not', () => {
  assert.equal(readingKeyOf(down('PageUp', { shiftKey: true })), 1);
  assert.equal(readingKeyOf(down('PageDown', { shiftKey: true })), -1);
  for (const event of [down('PageUp'), down('PageDown'), down('A', { shiftKey: true }),
    down('PageUp', { shiftKey: true, ctrlKey: true })]) {
    assert.equal(readingKeyOf(event), 0, JSON.stringify(event));
  }
});

test('the F-key buttons send F1 to F8 and Escape', () => {
  assert.deepEqual(kFunctionButtons.map(([label, key]) => [label, key]), [
    ['F1', -59], ['F2', -60], ['F3', -61], ['F4', -62], ['F5', -63], ['F6', -64], ['F7', -65],
    ['F8', -66], ['Esc', 27]]);
});
