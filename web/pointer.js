// What the pointer does beside the buttons: the wheel and a touch drag
// read the game back, and files dropped on the page open.
const $ = (id) => document.getElementById(id);

// The wheel and a touch drag on the game read back: `scrollBack(rows)`
// moves the view, `layout` gives the rows' height, `status.flowing` says
// whether the reading layout scrolls by itself.
export function listenForReadingBack({ layout, status, scrollBack }) {
  const area = $('play');
  area.addEventListener('wheel', (e) => {
    if (status.flowing) return; // the reading layout scrolls by itself
    e.preventDefault();
    const rows = e.deltaMode === 1 ? e.deltaY : e.deltaY / layout.rowHeightOnScreen();
    scrollBack(-Math.sign(rows) * Math.max(1, Math.round(Math.abs(rows))));
  }, { passive: false });
  let touchY = null;
  area.addEventListener('touchstart', (e) => {
    touchY = e.touches.length === 1 && !status.flowing ? e.touches[0].clientY : null;
  }, { passive: true });
  area.addEventListener('touchmove', (e) => {
    if (touchY === null) return;
    const rows = Math.trunc((e.touches[0].clientY - touchY) / layout.rowHeightOnScreen());
    if (!rows) return;
    e.preventDefault();
    touchY += rows * layout.rowHeightOnScreen();
    scrollBack(rows);
  }, { passive: false });
}

// Files dragged over the page show where they go; dropped, they open.
export function listenForDrops(openFiles) {
  let over = 0; // entered elements not yet left
  const show = (shown) => {
    $('drop').hidden = !shown;
  };
  const carriesFiles = (e) => [...(e.dataTransfer?.types || [])].includes('Files');
  document.addEventListener('dragenter', (e) => {
    if (!carriesFiles(e)) return;
    ++over;
    show(true);
  });
  document.addEventListener('dragleave', () => {
    over = Math.max(0, over - 1);
    if (!over) show(false);
  });
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    over = 0;
    show(false);
    if (e.dataTransfer?.files.length) openFiles(e.dataTransfer.files);
  });
}
