// Reading the game back and at any size, in headless Chromium: the
// scrollback, browser zoom and the text size, a phone, the F-key buttons,
// the screen fitted again when the space around it changes, and a
// ?game= that is not there.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import {
  kShots, kSite, launch, open, press, screenRows, screenText, serve, settled, typeLine,
} from './browser.mjs';

let server;
let browser;
const scratch = mkdtempSync(join(tmpdir(), 'plove-reading-'));

before(async () => {
  server = await serve(kSite);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const freshPage = async (query = '') => open(await browser.createBrowserContext(), server.url + query);
const historyText = (page) => page.$eval('#history', (e) => (e.hidden ? null : e.textContent));
const box = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height, bottom: r.bottom, right: r.right };
});

async function phonePage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
  });
  await page.goto(server.url);
  await settled(page);
  return page;
}

// Enough moves to push the title off the top of the screen.
async function scrollTitleAway(page) {
  const title = await page.$$eval('#screen .row', (rows) =>
    rows.find((r) => r.textContent.includes('PLOVE adventure interpreter')).innerHTML);
  for (let i = 0; i < 5 && (await screenText(page)).includes('PLOVE adventure'); ++i) {
    await typeLine(page, 'look');
  }
  assert.doesNotMatch(await screenText(page), /PLOVE adventure interpreter/);
  return title;
}

test('the wheel reads back what scrolled off, in its colours; typing returns', async () => {
  const page = await freshPage();
  const title = await scrollTitleAway(page);
  assert.equal(await historyText(page), null);
  const { left, top, width, height } = await box(page, '#screen');
  await page.mouse.move(left + width / 2, top + height / 2);
  for (let i = 0; i < 20 && !(await historyText(page))?.includes('PLOVE adventure'); ++i) {
    await page.mouse.wheel({ deltaY: -120 });
    await page.waitForFunction(() => true);
  }
  assert.match(await historyText(page), /PLOVE adventure interpreter/);
  // The same row as on the screen, characters and colours.
  assert.ok(await page.$$eval('#history .row', (rows, html) => rows.some((r) => r.innerHTML === html),
    title));
  // The game's screen itself is as it was.
  assert.doesNotMatch(await screenText(page), /PLOVE adventure interpreter/);
  assert.equal(await page.$eval('#reading', (e) => e.hidden), false);
  await page.screenshot({ path: join(kShots, 'scrollback.png') });
  await page.mouse.wheel({ deltaY: 2400 });
  await page.waitForFunction(() => document.querySelector('#history').hidden);
  await page.mouse.wheel({ deltaY: -240 });
  await page.waitForFunction(() => !document.querySelector('#history').hidden);
  await press(page, 'l');
  assert.equal(await historyText(page), null);
  assert.match((await screenRows(page)).at(-1), /^>l/);
  await page.close();
});

test('what scrolled off is kept with the game: a reload reads back as far, in its colours', async () => {
  const context = await browser.createBrowserContext();
  let page = await open(context, server.url);
  const title = await scrollTitleAway(page);
  const readBack = async () => {
    await page.keyboard.down('Shift');
    for (let i = 0; i < 5 && !(await historyText(page))?.includes('PLOVE adventure'); ++i) {
      await page.keyboard.press('PageUp');
    }
    await page.keyboard.up('Shift');
    return page.$$eval('#history .row', (rows) => rows.map((r) => r.innerHTML));
  };
  const before = await readBack();
  assert.ok(before.includes(title));
  await page.reload();
  await settled(page);
  assert.deepEqual(await readBack(), before);
  // A game started afresh has nothing to read back.
  await page.keyboard.press('l');
  await page.click('#new-game');
  await page.click('#ask-yes');
  await page.waitForFunction(() => window.plove.waiting && /^ Beach/.test(
    document.querySelector('#screen .row').textContent));
  await page.reload();
  await settled(page);
  await page.keyboard.down('Shift');
  await page.keyboard.press('PageUp');
  await page.keyboard.up('Shift');
  assert.equal(await historyText(page), null);
  await context.close();
});

test('Shift+PageUp and Shift+PageDown read back; PageUp alone still moves', async () => {
  const page = await freshPage();
  await scrollTitleAway(page);
  await page.keyboard.down('Shift');
  for (let i = 0; i < 5 && !(await historyText(page))?.includes('PLOVE adventure'); ++i) {
    await page.keyboard.press('PageUp');
  }
  await page.keyboard.up('Shift');
  assert.match(await historyText(page), /PLOVE adventure interpreter/);
  await page.keyboard.down('Shift');
  for (let i = 0; i < 6; ++i) await page.keyboard.press('PageDown');
  await page.keyboard.up('Shift');
  assert.equal(await historyText(page), null);
  await press(page, 'PageUp');
  assert.match(await screenText(page), />northeast/);
  await page.close();
});

test('a touch drag down the screen reads back, on the grid and in the reading layout', async () => {
  const page = await phonePage();
  await scrollTitleAway(page);
  const drag = async (selector) => {
    const { left, top, width } = await box(page, selector);
    const session = await page.createCDPSession();
    const touch = (type, y) => session.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x: left + width / 2, y }],
    });
    await touch('touchStart', top + 20);
    for (let y = top + 20; y < top + 400; y += 20) await touch('touchMove', y);
    await touch('touchEnd');
  };
  // The reading layout scrolls as any page does.
  assert.equal(await page.evaluate(() => window.plove.flowing), true);
  const bottom = await page.$eval('#flow', (e) => e.scrollTop);
  await drag('#flow');
  await page.waitForFunction((b) => document.querySelector('#flow').scrollTop < b, {}, bottom);
  // The grid, shown while KEYS draws its box, reads back through the rows kept.
  await typeLine(page, 'keys');
  assert.equal(await page.evaluate(() => window.plove.flowing), false);
  await drag('#screen');
  assert.match(await historyText(page) ?? '', /\S/);
  await page.close();
});

test('the screen follows browser zoom and the text size, which is remembered', async () => {
  const page = await freshPage();
  await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
  await page.waitForFunction(() => true);
  const at100 = (await box(page, '#screen')).width;
  // Zoom to 200 %: half as many CSS pixels, each two device pixels.
  await page.setViewport({ width: 640, height: 400, deviceScaleFactor: 2 });
  await new Promise((r) => setTimeout(r, 100));
  const at200 = (await box(page, '#screen')).width * 2;
  assert.ok(at200 > at100 * 1.2, `at 200 % ${at200} device pixels, at 100 % ${at100}`);
  await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
  await new Promise((r) => setTimeout(r, 100));
  await page.click('#smaller');
  const smaller = (await box(page, '#screen')).width;
  assert.ok(smaller < at100 * 0.95, `smaller ${smaller}, was ${at100}`);
  await page.click('#larger');
  await page.click('#larger');
  const larger = (await box(page, '#screen')).width;
  assert.ok(larger > at100 * 1.05, `larger ${larger}, was ${at100}`);
  await page.reload();
  await settled(page);
  assert.ok(Math.abs((await box(page, '#screen')).width - larger) < 1, 'the size is remembered');
  await page.close();
});

test('what was on the screen when the game clears the window can be read back', async () => {
  const page = await freshPage();
  await typeLine(page, 'look');
  await typeLine(page, 'color'); // the menu clears the whole screen first
  assert.doesNotMatch(await screenText(page), /PLOVE adventure interpreter|>look/);
  await page.keyboard.down('Shift');
  for (let i = 0; i < 5 && !(await historyText(page))?.includes('PLOVE adventure'); ++i) {
    await page.keyboard.press('PageUp');
  }
  await page.keyboard.up('Shift');
  assert.match(await historyText(page), /PLOVE adventure interpreter/);
  await page.close();
});

test('the COLOR menu shows F1-F8 as buttons, which work', async () => {
  const page = await phonePage();
  assert.equal(await page.$eval('#fkeys', (e) => e.hidden), true);
  await page.tap('#screen');
  await typeLine(page, 'color');
  assert.match(await screenText(page), /Color Selection Menu/);
  assert.equal(await page.$eval('#fkeys', (e) => e.hidden), false);
  await page.screenshot({ path: join(kShots, 'phone-color-menu.png') });
  const tapKey = async (label) => {
    const before = await page.evaluate(() => window.plove.waits);
    await page.tap(`#fkeys [data-key="${label}"]`);
    await settled(page, before);
  };
  const statusClass = () => page.$eval('#screen .row span', (s) => s.className);
  const was = await statusClass();
  await tapKey('F1'); // the status line's foreground: the next colour
  await tapKey('F7'); // keep the colours
  assert.doesNotMatch(await screenText(page), /Color Selection Menu/);
  assert.notEqual(await statusClass(), was);
  assert.equal(await page.$eval('#fkeys', (e) => e.hidden), true);
  await page.waitForFunction(() => document.querySelector('#files').textContent.includes('DEMO.CLR'));
  // The buttons are there for keyboards without F-keys too, in the menu.
  await page.tap('#menu-button');
  await page.tap('#fkeys-toggle');
  assert.equal(await page.$eval('#fkeys', (e) => e.hidden), false);
  assert.equal(await page.$eval('#fkeys-toggle', (e) => e.getAttribute('aria-pressed')), 'true');
  await page.close();
});

test('Escape leaves the COLOR menu as F8 does, by key and by button', async () => {
  const page = await phonePage();
  await page.tap('#screen');
  await typeLine(page, 'color');
  await press(page, 'Escape');
  assert.doesNotMatch(await screenText(page), /Color Selection Menu/);
  await typeLine(page, 'color');
  const before = await page.evaluate(() => window.plove.waits);
  await page.tap('#fkeys [data-key="Esc"]');
  await settled(page, before);
  assert.doesNotMatch(await screenText(page), /Color Selection Menu/);
  await page.close();
});

test('the screen is fitted again when the file list wraps: the bottom row stays whole', async () => {
  const page = await freshPage();
  await page.setViewport({ width: 900, height: 600 });
  for (let i = 1; i <= 8; ++i) {
    const file = join(scratch, `LONGNAME${i}.SAV`);
    writeFileSync(file, 'x');
    await (await page.$('#upload')).uploadFile(file);
    await page.waitForFunction((n) => document.querySelectorAll('#files li').length >= n, {}, i);
  }
  const barRows = await page.$$eval('#files li', (items) => new Set(items.map((li) =>
    Math.round(li.getBoundingClientRect().top))).size);
  assert.ok(barRows >= 2, 'the list has wrapped');
  await new Promise((r) => setTimeout(r, 100));
  const screen = await box(page, '#screen');
  const area = await box(page, '#play');
  assert.ok(screen.bottom <= area.bottom + 0.5, `screen ends at ${screen.bottom}, area at ${area.bottom}`);
  await page.close();
});

test('a ?game= that is not there is said in the page\'s words, the terminal\'s after', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`${server.url}?game=nowhere/NONE`);
  await page.waitForFunction(() => /terminated/.test(document.querySelector('#message').textContent));
  const text = await page.$eval('#message', (e) => e.textContent);
  assert.match(text, /^No game could be loaded from "\?game=nowhere\/NONE"\. The page looked in http:\/\/127\.0\.0\.1:\d+\/nowhere\/ for NONE\.D\$\$/);
  assert.match(text, /\.DA1 \.DA2 \.DA3 \.DA4 \.DA5 \.TTL \.INS/);
  assert.match(text, /found none of them/);
  assert.match(text, /Final version data file not present on default drive/);
  await context.close();
});
