// Shared helpers of the browser tests: a static server for build-web/site
// and headless Chromium driven by puppeteer-core.
import { createServer } from 'node:http';
import { after, before } from 'node:test';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

export const kRoot = new URL('../..', import.meta.url).pathname;
export const kSite = join(kRoot, 'build-web/site');
export const kShots = join(kRoot, 'build-web/screenshots');

// puppeteer-core lives in build-web/node (installed by tools/test-web).
const require = createRequire(join(kRoot, 'build-web/node/'));
const puppeteer = require('puppeteer-core');

const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

const isFile = (file) => {
  try {
    return statSync(file).isFile();
  } catch {
    return false;
  }
};

// Serves a folder on a free port; resolves to {url, close}. A file's
// compressed copy (FILE.gz) is sent to a browser that takes gzip, as a
// server with gzip_static does, unless `compressed` is false.
export function serve(folder, { compressed = true } = {}) {
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? path + 'index.html' : path);
    if (!file.startsWith(folder) || !isFile(file)) {
      res.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream' };
    const gzip = compressed && /\bgzip\b/.test(req.headers['accept-encoding'] || '') && isFile(`${file}.gz`);
    if (gzip) headers['Content-Encoding'] = 'gzip';
    const body = readFileSync(gzip ? `${file}.gz` : file);
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections(); // the browser's kept-alive ones too
    }),
  })));
}

export const kChromium = process.env.PLOVE_CHROMIUM || '/usr/bin/chromium';

// How the suite starts Chromium: headless, quiet, in a fresh profile, and
// without the sandbox only where it cannot have one (as root).
export function chromiumFlags(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// Headless Chromium with a profile of its own, removed on close.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'plove-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium, headless: true, args: chromiumFlags(profile),
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    // A browser that does not close in time is stopped: the suite must end.
    const late = setTimeout(() => browser.process()?.kill('SIGKILL'), 10000);
    await close().catch(() => {});
    clearTimeout(late);
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// ---- The page as a player sees it ----

export const screenRows = (page) =>
  page.$$eval('#screen .row', (rows) => rows.map((r) => r.textContent));

export const screenText = async (page) => (await screenRows(page)).join('\n');

// Waits until the game waits for a key with nothing typed ahead.
export async function settled(page, waitsBefore = 0) {
  await page.waitForFunction((n) => window.plove && window.plove.waiting && window.plove.waits > n,
    { timeout: 10000 }, waitsBefore);
}

export const waits = (page) => page.evaluate(() => window.plove.waits);

// Types keys (puppeteer key names or text) and waits for the game to ask again.
export async function press(page, key) {
  const before = await waits(page);
  await page.keyboard.press(key);
  await settled(page, before);
}

export async function typeLine(page, text) {
  const before = await waits(page);
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await page.waitForFunction(
    (n, len) => window.plove.ended || (window.plove.waiting && window.plove.waits > n + len),
    { timeout: 10000 }, before, text.length);
}

export async function open(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 640 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await settled(page);
  page.errors = errors;
  return page;
}

// Waits until the page has written what changed back to the browser's
// storage: its journal of changes not yet written is gone.
export const writtenBack = (page) => page.waitForFunction(
  () => !Object.keys(localStorage).some((key) => key.startsWith('plove-unsaved:')));

// The site's server and a browser for the tests of a file: started before
// them, closed after. The fields are there once the tests run.
export function siteAndBrowser() {
  const env = { server: null, browser: null };
  before(async () => {
    env.server = await serve(kSite);
    env.browser = await launch();
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.close();
  });
  return env;
}
