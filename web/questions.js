// The page's questions beside the game: the dialog that asks yes or no,
// and the box that says the game is played in another tab.
const $ = (id) => document.getElementById(id);

// Asks a question in the page's dialog; resolves to whether the player
// said yes. `after` runs once the dialog has given the focus back to its
// button (the keys go back to the game then).
export function ask({ title, text, yes, no }, after) {
  const dialog = $('ask');
  $('ask-title').textContent = title;
  $('ask-text').textContent = text;
  $('ask-yes').textContent = yes;
  $('ask-no').textContent = no;
  dialog.returnValue = '';
  dialog.showModal();
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      resolve(dialog.returnValue === 'yes');
      setTimeout(after);
    }, { once: true });
  });
}

// The game is played in another tab: says so, and offers to take it over
// here with `takeOver`.
export function showElsewhere(title, text, takeOver) {
  $('elsewhere-title').textContent = title;
  $('elsewhere-text').textContent = text;
  $('elsewhere').hidden = false;
  $('take-over').onclick = takeOver;
  $('take-over').focus();
}

export function hideElsewhere() {
  $('elsewhere').hidden = true;
}

// "Leave it": the game goes on in the other tab.
export function listenForLeaving() {
  $('leave').addEventListener('click', () => {
    $('elsewhere-text').textContent = 'It goes on in the other tab. Take it over to play it here.';
    $('take-over').focus();
  });
}
