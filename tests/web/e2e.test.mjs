// The web player in a real browser: headless Chromium plays the demo on
// the page built in build-web/site, by key presses, and reads the DOM.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  copyFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, truncateSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';

import {
  kRoot, kShots, kSite, launch, open, press, screenRows, screenText, serve, settled, typeLine,
} from './browser.mjs';

const kDemo = join(kSite, 'games/demo');
const kNativePlayer = join(kRoot, 'build-web/host/plove');

let server;
let browser;
const scratch = mkdtempSync(join(tmpdir(), 'plove-web-'));

before(async () => {
  server = await serve(kSite);
  browser = await launch();
  mkdirSync(kShots, { recursive: true });
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// A page in a browser profile of its own (its own stored files).
async function freshPage(query = '', downloadPath = undefined) {
  const context = await browser.createBrowserContext(
    downloadPath ? { downloadBehavior: { policy: 'allow', downloadPath } } : {});
  const page = await open(context, server.url + query);
  return page;
}

// "New game": the kept game is dropped and the demo starts again.
async function startAfresh(page) {
  await page.click('#new-game');
  await page.click('#ask-yes');
  await page.waitForFunction(() => /^ Beach +Score: 0 +Time: 6:30/.test(
    document.querySelector('#screen .row').textContent) && window.plove.waiting);
}

const fileListed = (page, name) =>
  page.waitForFunction((n) => document.querySelector('#files').textContent.includes(n), {}, name);
const statusLine = async (page) => (await screenRows(page))[0];
const lastWords = async (page) => (await screenText(page)).replace(/\s+/g, ' ');

// A copy of the demo's files under another name and letter case, some
// changed by `spoil`, for picking on the page.
function demoCopy(name, spoil = () => {}) {
  const folder = mkdtempSync(join(scratch, 'game-'));
  for (const file of readdirSync(kDemo)) {
    const target = join(folder, name + file.slice(4).toLowerCase());
    copyFileSync(join(kDemo, file), target);
  }
  spoil(folder);
  return readdirSync(folder).map((f) => join(folder, f));
}

test('the first screen: the status line, the title, the prompt, 25 rows of 80 cells', async () => {
  const page = await freshPage();
  const rows = await screenRows(page);
  assert.equal(rows.length, 25);
  for (const row of rows) assert.equal([...row].length, 80);
  assert.match(rows[0], /^ Beach +Score: 0 +Time: 6:30 AM/);
  const text = await screenText(page);
  assert.match(text, /PLOVE adventure interpreter, version/);
  assert.match(text, /You are on a wide beach/);
  assert.ok(rows.some((r) => r.startsWith('>')), 'a prompt');
  // The status line is drawn in its own colours, the text in the normal ones.
  assert.equal(await page.$eval('#screen .row span', (s) => s.className), 'f0 b7');
  assert.match(await page.$eval('#announce', (e) => e.textContent), /wide beach/);
  await page.screenshot({ path: join(kShots, 'first-screen.png') });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the walkthrough by key presses wins; the final score stays, with Play again', async () => {
  const page = await freshPage();
  const moves = readFileSync(join(kRoot, 'tests/e2e/demo_walkthrough.txt'), 'utf8').split('\n');
  const rooms = new Set();
  const scoreOf = async () => /Score: (\d+)/.exec(await statusLine(page))?.[1];
  let score = await scoreOf();
  const scoresRead = [];
  for (const move of moves.filter(Boolean)) {
    if (await page.evaluate(() => window.plove.ended)) break;
    await typeLine(page, move);
    while ((await screenText(page)).includes('[More]')) await press(page, ' ');
    rooms.add((await statusLine(page)).slice(0, 40).trim());
    // A new score is read out with the turn's text.
    const now = await scoreOf();
    if (now !== undefined && now !== score) {
      scoresRead.push(await page.$eval('#announce', (e, n) => e.textContent.endsWith(`Score: ${n}`), now));
      score = now;
    }
  }
  assert.ok(scoresRead.length > 0 && scoresRead.every(Boolean), `scores read out: ${scoresRead}`);
  await page.waitForFunction(() => window.plove.ended, { timeout: 10000 });
  const text = await lastWords(page);
  assert.match(text, /\*\*\* Congratulations\. You have won the game\. \*\*\*/);
  assert.match(text, /Your score is 100 point\(s\) out of a possible 100, in 45 turn\(s\)\./);
  assert.ok(rooms.size > 5, `the status line followed the player: ${[...rooms]}`);
  assert.equal(await page.$eval('#again', (b) => b.hidden), false);
  await page.screenshot({ path: join(kShots, 'final-score.png') });
  await page.click('#again');
  await settled(page);
  assert.match(await statusLine(page), /^ Beach +Score: 0/);
  assert.equal(await page.$eval('#again', (b) => b.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the status line follows the player; cursor keys move', async () => {
  const page = await freshPage();
  await typeLine(page, 'north');
  const dunes = await statusLine(page);
  assert.doesNotMatch(dunes, /^ Beach/);
  assert.match(dunes, /Score: 0 +Time: 6:3\d AM/);
  await press(page, 'ArrowDown');
  assert.match(await statusLine(page), /^ Beach /);
  assert.match(await screenText(page), />south/);
  await page.close();
});

test('a phone: text typed into the hidden field and the movement buttons play', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
  });
  await page.goto(server.url);
  await settled(page);
  let before = await page.evaluate(() => window.plove.waits);
  await page.tap('#moves [data-move="N"]');
  await settled(page, before);
  assert.doesNotMatch(await statusLine(page), /^ Beach/);
  assert.match(await screenText(page), />north/);
  // Phone keyboards deliver text as input events with no usable key.
  before = await page.evaluate(() => window.plove.waits);
  await page.$eval('#keyboard', (field) => {
    field.value = '_look';
    field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: 'look' }));
    field.value = '_';
    field.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
    field.value = '_k';
    field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: 'k' }));
  });
  await page.keyboard.press('Enter');
  await page.waitForFunction((n) => window.plove.waiting && window.plove.waits > n + 6, {}, before);
  assert.match(await screenText(page), />look +\n/);
  // Letters of the PC's character set arrive as its bytes; others are dropped.
  before = await page.evaluate(() => window.plove.waits);
  await page.$eval('#keyboard', (field) => {
    field.value = '_é€ü';
    field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: 'é€ü' }));
  });
  await page.waitForFunction((n) => window.plove.waiting && window.plove.waits > n + 2, {}, before);
  assert.match(await screenText(page), /\n>éü +$/);
  await context.close();
});

test('after a button the keys are the game\'s; a key typed on a button goes to the game', async () => {
  const page = await freshPage();
  const size = () => page.$eval('#play', (e) => e.style.getPropertyValue('--font-size'));
  const before = await size();
  await page.click('#larger');
  const larger = await size();
  assert.notEqual(larger, before);
  await typeLine(page, 'get lamp');
  assert.equal(await size(), larger, 'Space and Enter did not press the button again');
  assert.match(await screenText(page), /^>get lamp/m);
  // A stray Tab onto New game, then a command: played, nothing asked.
  await page.focus('#keyboard');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'new-game');
  await typeLine(page, 'i');
  assert.match(await screenText(page), /^>i +$/m);
  assert.equal(await page.$eval('#ask', (d) => d.open), false);
  assert.doesNotMatch(await statusLine(page), /Time: 6:30/, 'the game goes on');
  await page.close();
});

test('pasted lines are played as typed lines, one command each', async () => {
  const page = await freshPage();
  const before = await page.evaluate(() => window.plove.waits);
  await page.$eval('#keyboard', (field) => {
    const data = new DataTransfer();
    data.setData('text/plain', 'north\r\nlook\nsouth\n');
    field.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction((n) => window.plove.waiting && window.plove.waits > n + 15, {}, before);
  const text = await screenText(page);
  for (const line of ['>north', '>look', '>south']) assert.match(text, new RegExp(`^${line}\\s*$`, 'm'));
  assert.match(await statusLine(page), /^ Beach/);
  await page.close();
});

test('a long answer pauses at [More] until a key is pressed', async () => {
  const page = await freshPage();
  await typeLine(page, Array(6).fill('look').join(' and '));
  let rows = await screenRows(page);
  const more = rows.findIndex((r) => r.startsWith('[More]'));
  assert.ok(more > 0, rows.join('\n'));
  await press(page, ' ');
  rows = await screenRows(page);
  assert.ok(!rows.some((r) => r.includes('[More]')));
  assert.ok(rows.some((r) => r.startsWith('>')));
  await page.close();
});

test('KEYS shows the box of cursor keys with its lines joined', async () => {
  const page = await freshPage();
  await typeLine(page, 'keys');
  const text = await screenText(page);
  assert.match(text, /CURSOR KEYS/);
  assert.match(text, /┌─────────┬─────────┬─────────┬─────────┐/);
  assert.match(text, /│Northwest│  North  │Northeast│   Up    │/);
  assert.match(text, /└─────────┴─────────┘/);
  await page.screenshot({ path: join(kShots, 'keys-box.png') });
  await page.close();
});

test('COLOR with the F-keys changes the colours; its colour file survives a reload', async () => {
  const page = await freshPage();
  await typeLine(page, 'color');
  assert.match(await screenText(page), /Status Line/);
  // The page keeps the F-keys from the browser (F5 would reload it).
  await page.evaluate(() => {
    window.kept = [];
    window.addEventListener('keydown', (e) => window.kept.push(`${e.key}:${e.defaultPrevented}`));
  });
  await press(page, 'F5'); // the highlight's foreground
  await press(page, 'F1'); // the status line's foreground: the next colour
  await press(page, 'F7'); // keep the colours
  assert.deepEqual(await page.evaluate(() => window.kept), ['F5:true', 'F1:true', 'F7:true']);
  await fileListed(page, 'DEMO.CLR');
  const changed = await page.$eval('#screen .row span', (s) => s.className);
  assert.notEqual(changed, 'f0 b7');
  await page.reload();
  await settled(page);
  assert.equal(await page.$eval('#screen .row span', (s) => s.className), changed);
  await page.close();
});

test('SAVE, a reload, then RESTORE puts the player back', async () => {
  const page = await freshPage();
  await typeLine(page, 'north');
  const saved = await statusLine(page);
  await typeLine(page, 'save');
  await typeLine(page, 'trip');
  assert.match(await screenText(page), /Saved\./);
  await fileListed(page, 'TRIP.SAV');
  await page.reload();
  await settled(page);
  assert.equal((await statusLine(page)).slice(0, 40), saved.slice(0, 40), 'resumed');
  await startAfresh(page);
  assert.match(await statusLine(page), /^ Beach/);
  await typeLine(page, 'restore');
  await typeLine(page, 'trip');
  assert.equal((await statusLine(page)).slice(0, 40), saved.slice(0, 40));
  await page.close();
});

test('the transcript is kept while the game goes on and can be downloaded', async () => {
  const downloads = mkdtempSync(join(scratch, 'downloads-'));
  const page = await freshPage('', downloads);
  await typeLine(page, 'script');
  assert.match(await screenText(page), /Script file open\./);
  await typeLine(page, 'north');
  await fileListed(page, 'DEMO.SCR');
  // Found and clicked at once: the list is drawn anew whenever the files change.
  await page.$$eval('#files button',
    (buttons) => buttons.find((b) => b.textContent === 'DEMO.SCR').click());
  const file = join(downloads, 'DEMO.SCR');
  for (let i = 0; i < 100 && !existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
  assert.match(readFileSync(file, 'latin1'), />north\r?\nSand Dunes/);
  await page.close();
});

test('a save file made by the terminal version restores on the page', async () => {
  const folder = mkdtempSync(join(scratch, 'terminal-'));
  execFileSync(kNativePlayer, ['--plain', join(kRoot, 'build-web/host/games/demo/DEMO')], {
    cwd: folder, input: 'north\nn\nget lamp\nsave\nFROMTERM\nquit\ny\n',
  });
  const page = await freshPage();
  const upload = await page.$('#upload');
  await upload.uploadFile(join(folder, 'FROMTERM.SAV'));
  await fileListed(page, 'FROMTERM.SAV');
  await typeLine(page, 'restore');
  await typeLine(page, 'fromterm');
  assert.doesNotMatch(await statusLine(page), /^ Beach/);
  await typeLine(page, 'inventory');
  assert.match(await screenText(page), /lamp/i);
  await page.close();
});

test('a game opened from picked files plays, any letter case, and is put back on the next visit', async () => {
  const context = await browser.createBrowserContext();
  let page = await open(context, server.url);
  const picker = await page.$('#open');
  await picker.uploadFile(...demoCopy('pearl'));
  await page.waitForFunction(() => document.title.startsWith('PEARL'));
  await settled(page);
  assert.match(await statusLine(page), /^ Beach +Score: 0/);
  await typeLine(page, 'north');
  const left = await statusLine(page);
  assert.doesNotMatch(left, /^ Beach/);
  await page.close();
  // The game played last comes back, where it was left; the demo is listed.
  page = await open(context, server.url);
  assert.match(await page.title(), /^PEARL/);
  assert.equal(await statusLine(page), left);
  const recent = () => page.$$eval('#recent button', (b) => b.map((e) => e.textContent));
  assert.deepEqual(await recent(), ['DEMO']);
  await page.click('#recent button');
  await page.waitForFunction(() => document.title.startsWith('DEMO'));
  await settled(page);
  assert.deepEqual(await recent(), ['PEARL']);
  await page.click('#recent button');
  await page.waitForFunction(() => document.title.startsWith('PEARL'));
  await settled(page);
  assert.equal(await statusLine(page), left);
  await context.close();
});

test('a save is deleted from the bar, after a question', async () => {
  const page = await freshPage();
  await typeLine(page, 'save');
  await typeLine(page, 'gone');
  await fileListed(page, 'GONE.SAV');
  await page.click('#files button[aria-label="Delete GONE.SAV"]');
  assert.match(await page.$eval('#ask-title', (e) => e.textContent), /Delete GONE\.SAV\?/);
  await page.click('#ask-no');
  assert.match(await page.$eval('#files', (e) => e.textContent), /GONE\.SAV/);
  await page.click('#files button[aria-label="Delete GONE.SAV"]');
  await page.click('#ask-yes');
  await page.waitForFunction(() => !document.querySelector('#files').textContent.includes('GONE'));
  await page.reload();
  await settled(page);
  assert.doesNotMatch(await page.$eval('#files', (e) => e.textContent), /GONE/);
  await typeLine(page, 'restore');
  assert.match(await screenText(page), /No saved files|File not found/);
  await page.close();
});

test('a damaged save is said in one short line, whatever it holds', async () => {
  const page = await freshPage();
  const junk = join(scratch, 'JUNK.SAV');
  const bytes = Buffer.alloc(5 * 1024 * 1024);
  for (let i = 0; i < bytes.length; ++i) bytes[i] = (i * 7919) % 251;
  writeFileSync(junk, bytes);
  await (await page.$('#upload')).uploadFile(junk);
  await fileListed(page, 'JUNK.SAV');
  await typeLine(page, 'restore');
  await typeLine(page, 'junk');
  const rows = await screenRows(page);
  assert.ok(rows.some((r) => /^Save file JUNK\.SAV is damaged - can't restore\. *$/.test(r)), rows.join('\n'));
  assert.ok(!rows.some((r) => /Saved from game/.test(r)));
  await page.close();
});

test('?game= plays a game from elsewhere on the same site', async () => {
  const site = mkdtempSync(join(scratch, 'site-'));
  cpSync(kSite, site, { recursive: true });
  mkdirSync(join(site, 'stories'));
  for (const file of demoCopy('Pearl')) cpSync(file, join(site, 'stories', basename(file)));
  const other = await serve(site);
  try {
    const page = await open(await browser.createBrowserContext(), `${other.url}?game=stories/Pearl`);
    assert.equal(await page.title(), 'PEARL - PLOVE');
    assert.match(await statusLine(page), /^ Beach +Score: 0/);
    await page.close();
  } finally {
    await other.close();
  }
});

test('game files dropped on the page open the game; the drop target shows while dragging', async () => {
  const page = await freshPage();
  const files = demoCopy('dropped').map((path) => [path.slice(path.lastIndexOf('/') + 1),
    [...readFileSync(path)]]);
  const dropTarget = () => page.$eval('#drop', (e) => !e.hidden && e.textContent);
  assert.equal(await dropTarget(), false);
  await page.evaluate((list) => {
    window.dropped = new DataTransfer();
    for (const [name, bytes] of list) window.dropped.items.add(new File([new Uint8Array(bytes)], name));
    document.body.dispatchEvent(new DragEvent('dragenter', { dataTransfer: window.dropped, bubbles: true }));
  }, files);
  assert.match(await dropTarget(), /Drop a game's files here/);
  await page.evaluate(() => document.body.dispatchEvent(
    new DragEvent('dragleave', { dataTransfer: window.dropped, bubbles: true })));
  assert.equal(await dropTarget(), false, 'gone when the files leave the page');
  await page.evaluate(() => {
    document.body.dispatchEvent(new DragEvent('dragenter', { dataTransfer: window.dropped, bubbles: true }));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: window.dropped, bubbles: true }));
  });
  assert.equal(await dropTarget(), false);
  await page.waitForFunction(() => document.title.startsWith('DROPPED'));
  await settled(page);
  assert.match(await statusLine(page), /^ Beach +Score: 0/);
  await page.close();
});

test("a broken or missing game gets the terminal's message and the page stays usable", async () => {
  const page = await freshPage();
  const picker = await page.$('#open');
  const cutShort = (folder) => truncateSync(join(folder, 'broken.da2'), 100);
  await picker.uploadFile(...demoCopy('broken', cutShort));
  await page.waitForFunction(() => !document.querySelector('#message').hidden);
  assert.equal(await page.$eval('#message', (e) => e.textContent),
    'plove: broken.da2: holds 0 records, the game needs 12');
  // Another game opens all the same.
  await picker.uploadFile(...demoCopy('fine'));
  await page.waitForFunction(() => document.title.startsWith('FINE'));
  await settled(page);
  assert.equal(await page.$eval('#message', (e) => e.hidden), true);
  await page.close();

  const missing = await browser.createBrowserContext().then((c) => c.newPage());
  await missing.goto(server.url + '?game=nowhere/NONE');
  await missing.waitForFunction(() => !document.querySelector('#message').hidden);
  assert.match(await missing.$eval('#message', (e) => e.textContent),
    new RegExp('Final version data file not present on default drive\\. You need to compile ' +
      'your\nadventure before playing it\\. PLOVE program terminated\\.'));
  // The demo is offered instead.
  await missing.click('#play-demo');
  await settled(missing);
  assert.match(await statusLine(missing), /^ Beach +Score: 0/);
  assert.equal(await missing.$eval('#play-demo', (e) => e.hidden), true);
  assert.equal(new URL(missing.url()).search, '');
  await missing.close();
});
