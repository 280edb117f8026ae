// The controls around the screen: the bar's menu, the buttons for the
// moves and the F-keys, and the hint on where a phone's keyboard comes
// from.
import { kFunctionButtons, kMoveButtons } from './keys.js';
import { readSetting, writeSetting } from './store.js';

const $ = (id) => document.getElementById(id);

// The F-keys as buttons, for the COLOR menu on keyboards without them;
// shown while the menu is open, and whenever the player asks for them.
let functionKeysWanted = false;

export function showFunctionKeys(grid) {
  const menuOpen = grid.rowText(5).includes('Use function keys F1 - F8');
  const shown = functionKeysWanted || menuOpen;
  if ($('fkeys').hidden === !shown) return;
  $('fkeys').hidden = !shown;
  $('fkeys-toggle').setAttribute('aria-pressed', String(functionKeysWanted));
}

function makeKeyButtons(container, buttons, attribute, sendKey) {
  const field = $('keyboard');
  for (const [label, key, name] of buttons) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    if (name) button.setAttribute('aria-label', name);
    button.style.gridArea = label;
    button.dataset[attribute] = label;
    button.onclick = () => {
      sendKey(key);
      field.focus({ preventScroll: true });
    };
    container.append(button);
  }
}

// On a touch screen's first visit: where the keyboard comes from.
const kHintSeenKey = 'plove-keyboard-hint-seen';
function showKeyboardHint() {
  if (!matchMedia('(pointer: coarse)').matches || readSetting(kHintSeenKey)) return;
  $('hint').hidden = false;
  $('keyboard').addEventListener('focus', () => {
    $('hint').hidden = true;
    writeSetting(kHintSeenKey, '1');
  }, { once: true });
}

// The menu button opens and folds the bar's other controls.
function listenForMenu() {
  $('menu-button').addEventListener('click', () => {
    const open = $('bar').classList.toggle('open');
    $('menu-button').setAttribute('aria-expanded', String(open));
    if (open) $('new-game').focus();
  });
  // A control chosen from the menu folds it again (the text size stays open
  // for another step).
  $('more').addEventListener('click', (e) => {
    const button = e.target.closest('button');
    if (!button || button.closest('.group')) return;
    $('bar').classList.remove('open');
    $('menu-button').setAttribute('aria-expanded', 'false');
  });
}

// Sets the controls up: `sendKey(key)` gives the game a key, `backToGame()`
// the typing field the focus again, `grid` is the CellGrid.
export function setUpBar({ sendKey, backToGame, grid }) {
  makeKeyButtons($('moves'), kMoveButtons, 'move', sendKey);
  makeKeyButtons($('fkeys'), kFunctionButtons, 'key', sendKey);
  // After a button the keys are the game's again; a button that opens a
  // question keeps the focus there.
  for (const id of ['bar', 'moves', 'fkeys']) {
    $(id).addEventListener('click', (e) => {
      if (e.target.closest('button') && !e.target.closest('[data-asks]')) backToGame();
    });
  }
  listenForMenu();
  showKeyboardHint();
  $('fkeys-toggle').addEventListener('click', () => {
    functionKeysWanted = !functionKeysWanted;
    showFunctionKeys(grid);
  });
}
