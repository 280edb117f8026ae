// Every way of reading the web player, in headless Chromium: the controls
// by Tab with their names and visible focus, the live region, the status
// line on demand, and the axe-core audit (failing on any finding) of the
// first screen, the COLOR menu and the phone's views.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { kRoot, kSite, launch, open, screenRows, serve, settled, typeLine } from './browser.mjs';

// axe-core lives in build-web/node beside puppeteer-core (tools/test-web).
const kAxe = createRequire(join(kRoot, 'build-web/node/')).resolve('axe-core/axe.min.js');

let server;
let browser;

before(async () => {
  server = await serve(kSite);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const freshPage = async () => open(await browser.createBrowserContext(), server.url);
const announced = (page) => page.$eval('#announce', (e) => e.textContent);

async function phonePage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
  });
  await page.goto(server.url);
  await settled(page);
  return page;
}

// The findings of any impact, one line each.
async function axeFindings(page) {
  await page.addScriptTag({ path: kAxe });
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations
    .map((v) => `${v.impact} ${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

test('axe finds nothing on the first screen, in the COLOR menu, on a phone and in its menu', async () => {
  const page = await freshPage();
  assert.deepEqual(await axeFindings(page), [], 'the first screen');
  await typeLine(page, 'color');
  assert.deepEqual(await axeFindings(page), [], 'the COLOR menu');
  await page.close();
  const phone = await phonePage();
  await typeLine(phone, 'color');
  assert.equal(await phone.$eval('#fkeys', (e) => e.hidden), false);
  assert.deepEqual(await axeFindings(phone), [], 'the phone view with the F-key buttons');
  await phone.keyboard.press('Escape');
  await phone.waitForFunction(() => window.plove.flowing);
  await phone.tap('#menu-button');
  assert.deepEqual(await axeFindings(phone), [], 'the reading layout with the menu open');
  await phone.close();
});

test('Tab goes through every control in order, each named, each with visible focus', async () => {
  const page = await freshPage();
  await page.focus('#keyboard');
  const seen = [];
  for (let i = 0; i < 10; ++i) {
    seen.push(await page.evaluate(() => {
      const el = document.activeElement;
      const style = getComputedStyle(el.id === 'keyboard' ? document.querySelector('#screen') : el);
      return { id: el.id, tag: el.tagName, outline: style.outlineStyle, width: style.outlineWidth };
    }));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(seen.slice(0, 8).map((e) => e.id), ['keyboard', 'new-game', 'speak-status',
    'smaller', 'larger', 'fkeys-toggle', 'open-button', 'upload-button']);
  for (const el of seen.slice(0, 8)) {
    assert.notEqual(el.outline, 'none', `${el.id} shows its focus`);
    assert.notEqual(el.width, '0px', `${el.id} shows its focus`);
  }
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const named = [];
  const walk = (node) => {
    if (['button', 'textbox'].includes(node.role)) named.push(`${node.role}:${node.name}`);
    for (const child of node.children || []) walk(child);
  };
  walk(tree);
  for (const name of ['textbox:Type here', 'button:New game', 'button:Read status line',
    'button:Smaller text', 'button:Larger text', 'button:F-keys', 'button:Open a game…',
    'button:Upload a save…']) {
    assert.ok(named.includes(name), `${name} in ${named}`);
  }
  // A button pressed by Enter does its work and the key is not typed into the game.
  await page.focus('#fkeys-toggle');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#fkeys', (e) => e.hidden), false);
  assert.doesNotMatch((await screenRows(page)).at(-1), /^>./);
  await page.close();
});

test('the live region reads each turn, the room after RESTORE, and no box lines', async () => {
  const page = await freshPage();
  assert.match(await announced(page), /wide beach/);
  await typeLine(page, 'north');
  assert.match(await announced(page), /Sand Dunes\nMarram grass/);
  await typeLine(page, 'save');
  await typeLine(page, 'here');
  await typeLine(page, 'south');
  assert.match(await announced(page), /^Beach/m);
  await typeLine(page, 'restore');
  await typeLine(page, 'here');
  const restored = await announced(page);
  assert.match(restored, /Sand Dunes/);
  assert.match(restored, /Marram grass/);
  await typeLine(page, 'keys');
  const keysText = await announced(page);
  assert.match(keysText, /Northwest North Northeast Up/);
  assert.doesNotMatch(keysText, /[\u2500-\u259f]/);
  await page.close();
});

test('Alt+S and the button read out the status line; a new score is read out', async () => {
  const page = await freshPage();
  await page.keyboard.down('Alt');
  await page.keyboard.press('s');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.querySelector('#announce').textContent.startsWith('Beach'));
  assert.equal(await announced(page), 'Beach, Score: 0, Time: 6:30 AM');
  assert.doesNotMatch((await screenRows(page)).at(-1), /^>./, 'nothing typed');
  await typeLine(page, 'north');
  await page.click('#speak-status');
  await page.waitForFunction(() => document.querySelector('#announce').textContent.startsWith('Sand'));
  assert.match(await announced(page), /^Sand Dunes, Score: 0, Time: 6:3\d AM$/);
  await page.close();
});

test('no announcement ends with the prompt; text drawn in a box is read out', async () => {
  const page = await freshPage();
  assert.doesNotMatch(await announced(page), />\s*$/);
  for (const move of ['north', 'east']) {
    await typeLine(page, move);
    assert.doesNotMatch(await announced(page), />\s*$/, move);
  }
  await typeLine(page, 'read log');
  assert.match(await announced(page), /CAPTAIN'S LOG, last entry:\nI have locked my chest[^\n]*\nThe safe opens to my age, which is 47\./);
  assert.doesNotMatch(await announced(page), /Cliff Path|Score/, 'not the status line');
  await page.close();
});

test('the end of a game is read out and the focus moves to Play again', async () => {
  const page = await freshPage();
  await typeLine(page, 'quit');
  if (!(await page.evaluate(() => window.plove.ended))) await typeLine(page, 'y');
  await page.waitForFunction(() => window.plove.ended);
  assert.match(await announced(page), /The game is over\. Play again starts it afresh\.$/);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
  await page.keyboard.press('Enter');
  await settled(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'keyboard');
  await page.close();
});

test('with reduced motion asked for, neither the cursor nor blinking text blinks', async () => {
  const page = await freshPage();
  const animations = () => page.evaluate(() => {
    const blink = document.createElement('span');
    blink.className = 'blink';
    document.querySelector('#screen .row').append(blink);
    const names = ['.cursor', '.blink'].map((s) => getComputedStyle(document.querySelector(s)).animationName);
    blink.remove();
    return names;
  });
  assert.deepEqual(await animations(), ['cursor-blink', 'blink']);
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  assert.deepEqual(await animations(), ['none', 'none']);
  await page.close();
});
