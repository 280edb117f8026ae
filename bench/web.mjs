#!/usr/bin/env node
// Measures the web player in headless Chromium (build it first with
// tools/build-web): the time from navigation to the demo's first screen,
// the same for a game resumed from the last visit, the time from Enter to
// a command's answer on screen, and the download size of the interpreter
// (plove.wasm + plove.js, gzip-compressed).
//
//   node bench/web.mjs [LOADS]
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { kRoot, kSite, launch, open, serve, typeLine } from '../tests/web/browser.mjs';

const loads = Number(process.argv[2] || 10);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => `${x.toFixed(1)} ms`;

const gz = (file) => gzipSync(readFileSync(join(kSite, file)), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const runtime = gz('plove.wasm') + gz('plove.js');
const page = readdirSync(kSite).filter((f) => /\.(html|css)$|^(?!plove\.js).*\.js$/.test(f))
  .reduce((sum, f) => sum + gz(f), 0);
console.log(`size: plove.wasm + plove.js ${kb(runtime)} gzip (goal 150 KB);`,
  `the page's own files ${kb(page)}`);

const server = await serve(kSite);
const browser = await launch();
try {
  // Each load in a fresh profile: nothing cached, nothing stored.
  const first = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    const p = await open(context, server.url);
    first.push(await p.evaluate(() => window.plove.firstScreenMs));
    await context.close();
  }
  console.log(`first screen after navigation: median ${ms(median(first))},`,
    `worst ${ms(Math.max(...first))} over ${loads} cold loads (goal 150 ms)`);

  // A game left in the middle, opened again each time in the same profile.
  const kept = await browser.createBrowserContext();
  let left = await open(kept, server.url);
  for (const move of ['north', 'north', 'look']) await typeLine(left, move);
  await left.close();
  const resumed = [];
  for (let i = 0; i < loads; ++i) {
    left = await open(kept, server.url);
    resumed.push(await left.evaluate(() => window.plove.firstScreenMs));
    await left.close();
  }
  await kept.close();
  console.log(`resumed game's screen after navigation: median ${ms(median(resumed))},`,
    `worst ${ms(Math.max(...resumed))} over ${loads} loads (goal 150 ms)`);

  const context = await browser.createBrowserContext();
  const p = await open(context, server.url);
  const moves = readFileSync(join(kRoot, 'tests/e2e/demo_walkthrough.txt'), 'utf8').split('\n');
  for (const move of moves.filter(Boolean)) await typeLine(p, move);
  const answers = await p.evaluate(() => window.plove.answerMs);
  console.log(`answer on screen after Enter: median ${ms(median(answers))},`,
    `worst ${ms(Math.max(...answers))} over ${answers.length} commands of the walkthrough`,
    '(goal 16 ms)');
} finally {
  await browser.close();
  await server.close();
}
