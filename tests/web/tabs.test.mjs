// The player's files when a game is open in two tabs, in a browser that
// keeps nothing for the page, and as an earlier page kept them, in
// headless Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { open, screenRows, screenText, settled, siteAndBrowser, typeLine } from './browser.mjs';

const site = siteAndBrowser();

const place = async (page) => (await screenRows(page))[0].replace(/\s+/g, ' ').trim();
const shown = (page, id) => page.$eval(`#${id}`, (e) => !e.hidden);
const listed = (page, name) =>
  page.waitForFunction((n) => document.querySelector('#files').textContent.includes(n), {}, name);

async function save(page, name) {
  await typeLine(page, 'save');
  await typeLine(page, name);
  await listed(page, `${name}.SAV`);
}

test('a game open in two tabs: the second is told, takes it over, and no save is lost', async () => {
  const context = await site.browser.createBrowserContext();
  const a = await open(context, site.server.url);
  await save(a, 'BEACH');
  // Each tab is brought to the front to be played, as a player would.
  const b = await context.newPage();
  b.errors = [];
  b.on('pageerror', (e) => b.errors.push(String(e)));
  await b.goto(site.server.url);
  await b.waitForFunction(() => !document.querySelector('#elsewhere').hidden);
  assert.match(await b.$eval('#elsewhere', (e) => e.textContent), /DEMO is open in another tab/);
  assert.equal(await b.evaluate(() => window.plove.waits), 0, 'the second tab plays nothing yet');
  assert.equal(await b.evaluate(() => document.activeElement.id), 'take-over');
  // Leaving it changes nothing in either tab.
  await b.click('#leave');
  assert.equal(await shown(b, 'elsewhere'), true);
  await a.bringToFront();
  await typeLine(a, 'north');

  await b.bringToFront();
  await b.click('#take-over');
  await settled(b);
  assert.equal(await place(b), await place(a), 'the game as the first tab left it');
  await save(b, 'DUNES');
  await a.bringToFront();
  await a.waitForFunction(() => !document.querySelector('#elsewhere').hidden);
  assert.match(await a.$eval('#elsewhere', (e) => e.textContent), /taken over by another tab/);

  // The first tab's keys do nothing now; it can take the game back.
  const waits = await a.evaluate(() => window.plove.waits);
  await a.keyboard.type('south\n');
  assert.equal(await a.evaluate(() => window.plove.waits), waits);
  await a.click('#take-over');
  await settled(a);
  await save(a, 'ROCKS');
  assert.equal(await shown(b, 'elsewhere'), true);
  for (const name of ['BEACH.SAV', 'DUNES.SAV', 'ROCKS.SAV']) await listed(a, name);
  await typeLine(a, 'restore');
  await typeLine(a, 'dunes');
  assert.match(await screenText(a), /Sand Dunes/);
  assert.deepEqual([...a.errors, ...b.errors], []);
  await context.close();
});

test('blocked site data: the game plays, saying once that nothing will be kept', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The document is sandboxed', 'SecurityError'); },
    });
    Object.defineProperty(window, 'indexedDB', { get: () => undefined });
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(site.server.url);
  await settled(page);
  assert.match(await page.$eval('#note', (e) => e.textContent), /keeps nothing for this page/);
  await typeLine(page, 'north');
  await save(page, 'HERE');
  await page.click('#larger');
  assert.match(await place(page), /^Sand Dunes/);
  // Opening another game does not say it again.
  await page.click('#new-game');
  await page.click('#ask-yes');
  await page.waitForFunction(() => window.plove.waiting && /^ Beach/.test(
    document.querySelector('#screen .row').textContent));
  assert.equal(await shown(page, 'note'), false);
  assert.deepEqual(errors, []);
  await context.close();
});

test('files kept by the earlier page, in its IDBFS database, are found again', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  // The site's origin, before the player has ever run there.
  await page.goto(`${site.server.url}manifest.webmanifest`);
  await page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/saves', 21);
    request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA');
    request.onsuccess = () => {
      const transaction = request.result.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      store.put({ timestamp: new Date(), mode: 16877 }, '/saves/DEMO');
      store.put({ timestamp: new Date(), mode: 33188, contents: new Uint8Array([68, 69, 77, 79]) },
        '/saves/DEMO/OLD.SAV');
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
    };
    request.onerror = () => reject(request.error);
  }));
  await page.goto(site.server.url);
  await settled(page);
  await listed(page, 'OLD.SAV');
  await context.close();
});
