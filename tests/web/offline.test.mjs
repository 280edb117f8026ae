// Loading on a slow network, playing with none, and installing, in
// headless Chromium.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { launch, open, screenRows, serve, settled, kSite, typeLine, writtenBack } from './browser.mjs';

let browser;
const servers = [];

before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
  for (const server of servers) await server.close();
});

// A site of its own for each test: one is stopped to go offline.
async function site() {
  const server = await serve(kSite);
  servers.push(server);
  return server;
}

const place = async (page) => (await screenRows(page))[0].replace(/\s+/g, ' ').trim();

test('on a slow network: progress is shown, keys typed meanwhile are played, files come compressed', async () => {
  const server = await site();
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const encodings = new Map();
  page.on('response', (r) => encodings.set(r.url().split('/').pop(), r.headers()['content-encoding']));
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  // 31 KB/s, the connection that showed nothing for 20 s.
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 150, downloadThroughput: 31 * 1024, uploadThroughput: 31 * 1024 });
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  assert.equal(await page.$eval('#loading', (e) => e.hidden), false);
  await page.waitForFunction(() => /Loading the player… \d+ (KB|%)/.test(
    document.querySelector('#loading-text').textContent), { timeout: 20000 });
  assert.equal(await page.evaluate(() => window.plove.waits), 0, 'still loading');
  await page.keyboard.type('north\n');
  await page.waitForFunction(() => window.plove.waiting && window.plove.waits > 6, { timeout: 30000 });
  assert.match(await place(page), /^Sand Dunes/);
  assert.equal(await page.$eval('#loading', (e) => e.hidden), true);
  assert.equal(encodings.get('plove.wasm'), 'gzip');
  assert.equal(encodings.get('plove.js'), 'gzip');
  await context.close();
});

test('offline after the first visit: a reload plays on with every kept file', async () => {
  const server = await site();
  const context = await browser.createBrowserContext();
  let page = await open(context, server.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  await typeLine(page, 'north');
  await typeLine(page, 'save');
  await typeLine(page, 'dunes');
  const left = await place(page);
  await writtenBack(page); // written back
  await server.close(); // no network from here on
  await page.reload();
  await settled(page);
  assert.equal(await place(page), left);
  await page.waitForFunction(() => document.querySelector('#files').textContent.includes('DUNES.SAV'));
  await typeLine(page, 'restore');
  await typeLine(page, 'dunes');
  assert.match(await place(page), /^Sand Dunes/);
  // A tab opened afresh, offline, plays on too.
  await page.close();
  page = await open(context, server.url);
  assert.match(await place(page), /^Sand Dunes/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the site is installable: a manifest with icons, a service worker', async () => {
  const server = await site();
  // Not in a context of its own: those are incognito, where nothing installs.
  const context = browser.defaultBrowserContext();
  const page = await open(context, server.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  const cdp = await page.createCDPSession();
  const { errors, data } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'PLOVE');
  assert.ok(manifest.icons.some((i) => i.sizes === '512x512'));
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  await page.close();
});
