// The browser's keys as the PC's. A key press becomes a page key: a
// character as its Unicode code point, or an extended key as its PC scan
// code negated (the console turns that into a zero and the scan code).

export const Scan = Object.freeze({
  F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  F11: 133, F12: 134,
  Home: 71, Up: 72, PgUp: 73, Left: 75, Centre: 76, Right: 77, End: 79, Down: 80,
  PgDn: 81, Ins: 82, Del: 83,
});

const kExtended = {
  ArrowUp: Scan.Up, ArrowDown: Scan.Down, ArrowLeft: Scan.Left, ArrowRight: Scan.Right,
  Home: Scan.Home, End: Scan.End, PageUp: Scan.PgUp, PageDown: Scan.PgDn,
  Insert: Scan.Ins, Delete: Scan.Del, Clear: Scan.Centre,
  F1: Scan.F1, F2: Scan.F2, F3: Scan.F3, F4: Scan.F4, F5: Scan.F5, F6: Scan.F6,
  F7: Scan.F7, F8: Scan.F8, F9: Scan.F9, F10: Scan.F10, F11: Scan.F11, F12: Scan.F12,
};

const kControl = { Enter: 13, Backspace: 8, Escape: 27 };

// The page key of a keydown event (anything with key, code and the modifier
// flags), or null when the key is not the game's: modifier combinations
// (Ctrl-C among them) belong to the browser.
export function pageKeyOf(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return null;
  const { key } = event;
  if (key in kControl) return kControl[key];
  // The keypad with Num Lock off names its keys like the cursor keys;
  // its minus and plus arrive as characters.
  if (key in kExtended) return -kExtended[key];
  if ([...key].length === 1) return key.codePointAt(0);
  return null;
}

// Keys whose browser meaning is prevented while the page has focus, so that
// F1 is the COLOR menu's and not help, F5 not a reload, F7 not caret browsing.
export function takesOverBrowserKey(event) {
  return /^F([1-9]|1[0-2])$/.test(event.key);
}

// The movement buttons for touch screens: label, page key and spoken name.
export const kMoveButtons = Object.freeze([
  ['NW', -Scan.Home, 'NW, northwest'], ['N', -Scan.Up, 'N, north'],
  ['NE', -Scan.PgUp, 'NE, northeast'], ['W', -Scan.Left, 'W, west'],
  ['E', -Scan.Right, 'E, east'], ['SW', -Scan.End, 'SW, southwest'],
  ['S', -Scan.Down, 'S, south'], ['SE', -Scan.PgDn, 'SE, southeast'],
  ['Up', '-'.codePointAt(0), null], ['Down', '+'.codePointAt(0), null],
  ['In', -Scan.Ins, null], ['Out', -Scan.Del, null],
]);

// The function keys as buttons (the COLOR menu needs F1 to F8) and Escape,
// which leaves the menu as F8 does: label, page key and spoken name.
export const kFunctionButtons = Object.freeze([
  ...[1, 2, 3, 4, 5, 6, 7, 8].map((n) => [`F${n}`, -Scan[`F${n}`], null]),
  ['Esc', 27, 'Escape'],
]);

// Shift+PageUp and Shift+PageDown read back through what scrolled off the
// screen: 1 back, -1 forward, 0 for any other key (PageUp alone moves).
export function readingKeyOf(event) {
  if (!event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return 0;
  if (event.key === 'PageUp') return 1;
  if (event.key === 'PageDown') return -1;
  return 0;
}
