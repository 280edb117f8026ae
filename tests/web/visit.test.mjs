// The web player a person comes back to: the game in progress is kept
// after every turn and resumed on the next visit, in headless Chromium.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launch, open, screenRows, screenText, serve, settled, kSite, typeLine, writtenBack } from './browser.mjs';

let server;
let browser;
const scratch = mkdtempSync(join(tmpdir(), 'plove-visit-'));

before(async () => {
  server = await serve(kSite);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const statusLine = async (page) => (await screenRows(page))[0];
const place = async (page) => (await statusLine(page)).replace(/\s+/g, ' ').trim();
const announced = (page) => page.$eval('#announce', (e) => e.textContent);
const fresh = /^Beach Score: 0 Time: 6:30 AM$/;

// The two moves every test here makes: off the beach and back.
async function walk(page) {
  await typeLine(page, 'north');
  await typeLine(page, 'look');
  return { place: await place(page), rows: await screenRows(page) };
}

test('a reload puts the player back where they were, with the screen as it was', async () => {
  const context = await browser.createBrowserContext();
  const page = await open(context, server.url);
  const left = await walk(page);
  assert.doesNotMatch(left.place, fresh);
  await page.reload();
  await settled(page);
  assert.equal(await place(page), left.place);
  assert.deepEqual((await screenRows(page)).slice(1), left.rows.slice(1));
  // The live region reads out where the player is.
  const spoken = await announced(page);
  assert.match(spoken, /^Resumed where you left off\./);
  assert.match(spoken, /Sand Dunes/);
  // The kept game is not one of the player's files.
  assert.equal(await page.$eval('#files', (e) => e.textContent), '');
  // And it plays on from there: the clock goes on, not back.
  await typeLine(page, 'south');
  assert.match(await place(page), /^Beach Score: 0 Time: 6:3\d AM$/);
  assert.doesNotMatch(await place(page), fresh);
  await context.close();
});

test('closing the tab right after a command loses nothing', async () => {
  const context = await browser.createBrowserContext();
  let page = await open(context, server.url);
  await typeLine(page, 'north');
  await typeLine(page, 'script');
  await typeLine(page, 'save');
  await typeLine(page, 'gone');
  const left = await place(page);
  await page.close(); // at once: nothing waited for the browser's storage
  page = await open(context, server.url);
  assert.equal(await place(page), left);
  await page.waitForFunction(() => ['GONE.SAV', 'DEMO.SCR'].every(
    (name) => document.querySelector('#files').textContent.includes(name)));
  await context.close();
});

test('New game asks first, then starts afresh, and the next visit starts afresh too', async () => {
  const context = await browser.createBrowserContext();
  let page = await open(context, server.url);
  const left = await walk(page);
  const before = await page.evaluate(() => window.plove.waits);
  // Asked, and kept on Escape or "Keep playing", with the keys back in the game.
  for (const keep of [() => page.keyboard.press('Escape'),
    () => page.click('#ask-no')]) {
    await page.click('#new-game');
    assert.equal(await page.$eval('#ask', (d) => d.open), true);
    await keep();
    assert.equal(await page.$eval('#ask', (d) => d.open), false);
    await page.waitForFunction(() => document.activeElement.id === 'keyboard');
    assert.equal(await place(page), left.place);
  }
  await page.click('#new-game');
  await page.click('#ask-yes');
  await page.waitForFunction(() => window.plove.waiting && /^ Beach/.test(
    document.querySelector('#screen .row').textContent));
  assert.match(await place(page), fresh);
  assert.match(await screenText(page), /PLOVE adventure interpreter/);
  await page.waitForFunction(() => document.activeElement.id === 'keyboard');
  await page.close();
  page = await open(context, server.url);
  assert.match(await place(page), fresh);
  assert.ok(before > 0);
  await context.close();
});

test('a game that is over is not resumed', async () => {
  const context = await browser.createBrowserContext();
  let page = await open(context, server.url);
  await walk(page);
  await typeLine(page, 'quit');
  if (!(await page.evaluate(() => window.plove.ended))) await typeLine(page, 'y');
  await page.waitForFunction(() => window.plove.ended);
  await page.close();
  page = await open(context, server.url);
  assert.match(await place(page), fresh);
  await context.close();
});

test('a kept game whose screen cannot be read resumes with the room described', async () => {
  const context = await browser.createBrowserContext();
  let page = await open(context, server.url);
  const left = await walk(page);
  const spoilt = join(scratch, 'DEMO.ASC');
  writeFileSync(spoilt, 'PLOVE screen 1\n1 2 80 25\n');
  await (await page.$('#upload')).uploadFile(spoilt);
  await writtenBack(page);
  await page.reload();
  await settled(page);
  assert.equal(await place(page), left.place);
  const rows = await screenRows(page);
  assert.match(rows[1], /^Sand Dunes/);
  assert.match(rows[2], /^Marram grass/);
  assert.match(await announced(page), /^Resumed where you left off\.\nSand Dunes/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('after RESTART the next visit starts afresh, not in the game before it', async () => {
  const context = await browser.createBrowserContext();
  let page = await open(context, server.url);
  await walk(page);
  await typeLine(page, 'restart');
  await typeLine(page, 'y');
  assert.match(await place(page), fresh);
  await page.close();
  page = await open(context, server.url);
  assert.match(await place(page), fresh);
  await context.close();
});

test('a damaged kept game is dropped with a note and a new game starts', async () => {
  const context = await browser.createBrowserContext();
  let page = await open(context, server.url);
  const spoilt = join(scratch, 'DEMO.ASV');
  writeFileSync(spoilt, 'DEMO\nnot a number\n');
  await (await page.$('#upload')).uploadFile(spoilt);
  await writtenBack(page); // written back to IndexedDB
  await page.reload();
  await settled(page);
  assert.match(await place(page), fresh);
  assert.equal(await page.$eval('#note', (e) => e.hidden), false);
  assert.match(await page.$eval('#note', (e) => e.textContent), /could not be read.*new game/);
  assert.deepEqual(page.errors, []);
  // Dropped: the next visit has no note.
  await typeLine(page, 'north');
  await page.close();
  page = await open(context, server.url);
  assert.equal(await page.$eval('#note', (e) => e.hidden), true);
  assert.doesNotMatch(await place(page), fresh);
  await context.close();
});
