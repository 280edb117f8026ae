// The list of the files the game keeps in the browser: each one to
// download or to delete.
import { kindOfFile } from './files.js';

const $ = (id) => document.getElementById(id);

function download(files, name) {
  const link = document.createElement('a');
  const blob = new Blob([files.read(name)], { type: 'application/octet-stream' });
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// Shows the files of `files` (KeptFiles); `deleteFile(name)` asks first.
export function listFiles(files, deleteFile) {
  const names = files.names().filter(kindOfFile).sort();
  $('files').replaceChildren(...names.map((name) => {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = name;
    button.title = `Download ${name}`;
    button.onclick = () => download(files, name);
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.className = 'remove';
    remove.textContent = '\u00d7';
    remove.title = `Delete ${name}`;
    remove.setAttribute('aria-label', `Delete ${name}`);
    remove.dataset.asks = '';
    remove.onclick = () => deleteFile(name);
    item.append(button, ` ${kindOfFile(name)} `, remove);
    return item;
  }));
  $('nofiles').hidden = names.length > 0;
}
