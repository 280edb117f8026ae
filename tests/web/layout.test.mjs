// The page on a phone held upright and on its side, and at high browser
// zoom, in headless Chromium: a reading layout where the 80 x 25 grid
// would be too small, the grid where places matter, the movement keys
// beside the screen, touch targets, the keyboard hint, the folded bar.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { kShots, open, press, screenRows, settled, siteAndBrowser, typeLine } from './browser.mjs';

const site = siteAndBrowser();

before(() => mkdirSync(kShots, { recursive: true }));

const kPhone = { width: 390, height: 844 };
const kSideways = { width: 844, height: 390 };

async function touchPage(viewport, context = null) {
  const page = await (context || (await site.browser.createBrowserContext())).newPage();
  await page.emulate({
    viewport: { ...viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
  });
  await page.goto(site.server.url);
  await settled(page);
  return page;
}

const rect = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height, bottom: r.bottom, right: r.right };
});
const flowFontPx = (page) => page.$eval('#flow', (e) => parseFloat(getComputedStyle(e).fontSize));
const flowing = (page) => page.evaluate(() => window.plove.flowing);
const paragraphs = (page) => page.$$eval('#flow .flow-text p', (ps) => ps.map((p) => p.textContent));

test('a phone: the words flow at a readable size under the status line; the game is unchanged', async () => {
  const page = await touchPage(kPhone);
  const desktop = await open(await site.browser.createBrowserContext(), site.server.url);
  for (const p of [page, desktop]) await typeLine(p, 'north');
  assert.equal(await flowing(page), true);
  assert.ok((await flowFontPx(page)) >= 14, `text at ${await flowFontPx(page)} px`);
  const view = await rect(page, '#flow');
  assert.ok(view.width >= 390 * 0.95 && view.right <= 390.5, `the text is ${view.width} wide`);
  // The status line above, the paragraphs the game wrapped at 80 columns whole.
  const status = await rect(page, '#flow .flow-status');
  assert.ok(Math.abs(status.top - view.top) < 1);
  assert.deepEqual(await page.$$eval('#flow .flow-status span', (s) => s.map((e) => e.textContent)),
    ['Sand Dunes', 'Score: 0', 'Time: 6:31 AM']);
  assert.ok((await paragraphs(page)).includes('Marram grass hisses in the wind among the dunes. ' +
    'A path leads north to a tarred wooden hut and another climbs east toward the cliffs.'));
  // Presentation only: the game's screen is what it is on a wide window.
  assert.deepEqual(await screenRows(page), await screenRows(desktop));
  // What is being typed ends the text, the cursor after it.
  for (const key of 'loo') await press(page, key);
  assert.deepEqual(await page.$eval('#flow .flow-text p:last-child', (p) =>
    [p.textContent, p.lastElementChild.className]), ['>loo', 'caret']);
  for (let i = 0; i < 3; ++i) await press(page, 'Backspace');
  await page.screenshot({ path: join(kShots, 'phone-reading.png') });
  // Larger text works here too.
  const before = await flowFontPx(page);
  await page.tap('#menu-button');
  await page.tap('#larger');
  assert.ok((await flowFontPx(page)) > before);
  // Where places matter, the grid: the KEYS box, the COLOR menu.
  await typeLine(page, 'keys');
  assert.equal(await flowing(page), false);
  await page.screenshot({ path: join(kShots, 'phone-keys.png') });
  await typeLine(page, 'look');
  while (!(await flowing(page))) await typeLine(page, 'look'); // the box scrolls away
  await typeLine(page, 'color');
  assert.equal(await flowing(page), false);
  // A tap gives the keyboard.
  await page.tap('#play');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'keyboard');
  await page.close();
  await desktop.close();
});

test('a phone on its side: the movement keys beside the screen, every control at least 44 px', async () => {
  const context = await site.browser.createBrowserContext();
  let page = await touchPage(kSideways, context);
  const [play, moves] = [await rect(page, '#play'), await rect(page, '#moves')];
  assert.ok(moves.left >= play.right - 1, `the keys begin at ${moves.left}, the screen ends at ${play.right}`);
  assert.ok(moves.top < play.bottom && play.width > kSideways.width * 0.6, `the screen is ${play.width} wide`);
  // The first visit says where the keyboard comes from; the next does not.
  assert.equal(await page.$eval('#hint', (e) => !e.hidden && e.textContent), 'Tap the screen to type');
  await page.screenshot({ path: join(kShots, 'landscape.png') });
  await page.tap('#play');
  assert.equal(await page.$eval('#hint', (e) => e.hidden), true);
  await page.tap('#menu-button');
  const small = await page.$$eval('button', (buttons) => buttons.filter((b) => b.offsetParent)
    .map((b) => [b.textContent, b.getBoundingClientRect()])
    .filter(([, r]) => r.width < 44 || r.height < 44).map(([name, r]) => `${name} ${r.width}x${r.height}`));
  assert.deepEqual(small, []);
  await page.close();
  page = await touchPage(kSideways, context);
  assert.equal(await page.$eval('#hint', (e) => e.hidden), true);
  await context.close();
});

test('zoomed to 300 % and 400 % the text is larger than at 100 %, the bar folded into a menu', async () => {
  const page = await open(await site.browser.createBrowserContext(), site.server.url);
  await typeLine(page, 'north');
  // The text's size in device pixels, on the grid or in the reading layout.
  const textPx = () => page.evaluate(() => {
    const shown = window.plove.flowing ? document.querySelector('#flow') : document.querySelector('#screen');
    const scale = window.plove.flowing ? 1 : window.plove.scale;
    return parseFloat(getComputedStyle(shown).fontSize) * scale * devicePixelRatio;
  });
  const zoom = async (percent) => {
    const f = percent / 100;
    await page.setViewport({ width: Math.round(1366 / f), height: Math.round(768 / f), deviceScaleFactor: f });
    await new Promise((r) => setTimeout(r, 150));
  };
  await zoom(100);
  const at100 = await textPx();
  assert.equal(await page.$eval('#menu-button', (e) => e.offsetParent === null), true, 'no menu at 100 %');
  let last = at100;
  for (const percent of [200, 300, 400]) {
    await zoom(percent);
    const px = await textPx();
    assert.ok(px > last, `at ${percent} % the text is ${px} device px, before ${last}`);
    last = px;
    if (percent === 300) await page.screenshot({ path: join(kShots, 'zoom-300.png') });
  }
  // The bar is one row: the menu holds the rest, and opens from the keyboard.
  const bar = await rect(page, '#bar');
  const menu = await rect(page, '#menu-button');
  assert.ok(bar.height < menu.height * 2, `the bar is ${bar.height} high`);
  await page.focus('#menu-button');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#menu-button', (e) => e.getAttribute('aria-expanded')), 'true');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'new-game');
  assert.equal(await page.$eval('#speak-status', (e) => e.offsetParent !== null), true);
  await page.close();
});
