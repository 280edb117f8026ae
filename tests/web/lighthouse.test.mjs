// Lighthouse (installed by tools/test-web) on the page as served with its
// compressed copies, as a phone and as a desktop: accessibility and best
// practices in full, performance at 95 or more. Each run starts headless
// Chromium of its own with a fresh profile.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

import { chromiumFlags, kChromium, kRoot, kSite, serve } from './browser.mjs';

const run = promisify(execFile);
const kLighthouse = join(kRoot, 'build-web/node/node_modules/.bin/lighthouse');

async function audit(url, preset) {
  const scratch = mkdtempSync(join(tmpdir(), 'plove-lighthouse-'));
  try {
    const report = join(scratch, 'report.json');
    const args = [url, '--quiet', '--output=json', `--output-path=${report}`,
      '--only-categories=performance,accessibility,best-practices',
      `--chrome-flags=${chromiumFlags(join(scratch, 'profile')).join(' ')}`];
    if (preset === 'desktop') args.push('--preset=desktop');
    await run(kLighthouse, args, { env: { ...process.env, CHROME_PATH: kChromium } });
    return JSON.parse(readFileSync(report, 'utf8'));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

// The audits that cost points, one line each, to say why a score fell.
const shortfalls = (report) => Object.values(report.audits)
  .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative')
  .map((a) => `${a.id} ${a.score} ${a.displayValue || ''}`.trim());

test('Lighthouse: accessibility and best practices 100, performance 95 or more', async () => {
  const server = await serve(kSite);
  try {
    for (const preset of ['mobile', 'desktop']) {
      // Lighthouse's performance score is simulated from timings of this
      // machine, which move with its load by a few points: a score under 95
      // is run again, twice at most, and the best run counts. Accessibility
      // and best practices do not move, and every run must score them 100.
      let report, score, why;
      for (let run = 1; run <= 3; run++) {
        report = await audit(server.url, preset);
        score = (id) => Math.round(report.categories[id].score * 100);
        why = `${preset}: ${shortfalls(report).join('; ')}`;
        assert.equal(score('accessibility'), 100, why);
        assert.equal(score('best-practices'), 100, why);
        if (score('performance') >= 95) break;
        console.log(`lighthouse ${preset}: performance ${score('performance')} in run ${run}`);
      }
      assert.ok(score('performance') >= 95, `performance ${score('performance')}, ${why}`);
      console.log(`lighthouse ${preset}: performance ${score('performance')}, accessibility ` +
        `${score('accessibility')}, best practices ${score('best-practices')}`);
    }
  } finally {
    await server.close();
  }
});
