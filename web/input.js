// Keys for the game from the keyboard, from pasted text and from a
// phone's typing into the hidden field; the keys that read back or say
// the status line are the page's own.
import { pageKeyOf, readingKeyOf, takesOverBrowserKey } from './keys.js';
import { kRows } from './screen.js';

const $ = (id) => document.getElementById(id);

// A focused button keeps the keys that press it; every other key of the
// game's goes to the game, and typing returns from reading back.
const kButtonKeys = new Set(['Enter', ' ', 'Tab']);

function onKeyDown(player, event) {
  if (event.target instanceof HTMLInputElement && event.target.type === 'file') return;
  if (event.altKey && !event.ctrlKey && event.code === 'KeyS') {
    event.preventDefault();
    player.speakStatus();
    return;
  }
  const reading = readingKeyOf(event);
  if (reading) {
    event.preventDefault();
    player.scrollBack(reading * (kRows - 2));
    return;
  }
  if (document.querySelector('dialog[open]')) return; // its buttons have the keys
  if (event.target instanceof HTMLButtonElement && kButtonKeys.has(event.key)) return;
  if (takesOverBrowserKey(event)) event.preventDefault();
  const key = pageKeyOf(event);
  if (key === null) return;
  event.preventDefault();
  player.backToGame(); // a key typed on a button is the game's, and so are the next ones
  player.sendKey(key);
}

// Pasted text is typed as it is: each line a command of its own.
function onPaste(player, event) {
  const text = event.clipboardData?.getData('text/plain');
  if (!text) return;
  event.preventDefault();
  for (const ch of text.replace(/\r\n?/g, '\n')) player.sendKey(ch === '\n' ? 13 : ch.codePointAt(0));
}

// Phones send typed text as input to the hidden field rather than as keys.
function onTyped(player, event) {
  const field = event.target;
  for (const ch of field.value.replace(/^_/, '')) player.sendKey(ch.codePointAt(0));
  if (event.inputType === 'deleteContentBackward') player.sendKey(8);
  field.value = '_';
}

// The keys of the page go to `player` (a Player).
export function listenForKeys(player) {
  window.addEventListener('keydown', (e) => onKeyDown(player, e));
  const field = $('keyboard');
  field.value = '_';
  field.addEventListener('input', (e) => onTyped(player, e));
  field.addEventListener('paste', (e) => onPaste(player, e));
  // A tap or click on the game gives the typing field the focus (a
  // phone's keyboard opens only from the tap itself).
  $('play').addEventListener('click', () => field.focus({ preventScroll: true }));
}
