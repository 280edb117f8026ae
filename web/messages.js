// The messages beside the screen: a note on how the page keeps the game,
// and what the interpreter says of missing or broken game files.
const $ = (id) => document.getElementById(id);

export function showNote(text) {
  $('note').textContent = text;
  $('note').hidden = !text;
}

export function showMessage(line) {
  const box = $('message');
  if (!box.textContent && !line.trim()) return; // the blank line the terminal starts with
  box.hidden = false;
  box.textContent += (box.textContent ? '\n' : '') + line;
}

export function clearMessage() {
  $('message').textContent = '';
  $('message').hidden = true;
}
