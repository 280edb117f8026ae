// The web build and the native build agree: every end-to-end case and the
// demo walkthrough, played in plain mode through the WebAssembly core (run
// by Node) and through the native program, each in a fresh folder with the
// same packed game, give the same standard output and error, exit code and
// files left behind, byte for byte.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import {
  chmodSync, closeSync, copyFileSync, lstatSync, mkdtempSync, openSync, readFileSync, readdirSync,
  readlinkSync, rmSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const kRoot = join(dirname(fileURLToPath(import.meta.url)), '../..');
const kNative = join(kRoot, 'build-web/host/plove');
const kPack = join(kRoot, 'build-web/host/plove-pack');
const kWeb = join(kRoot, 'build-web/wasm/node/plove.js');
const kCases = join(kRoot, 'tests/e2e/cases');

// The header lines and sections of a case file, as the native harness
// reads them (tests/e2e/harness.cpp).
function readCase(path) {
  const header = {};
  const sections = {};
  let current = null;
  for (const line of readFileSync(path, 'utf8').split('\n')) {
    if (line.startsWith('--- ')) {
      current = line.slice(4).split(' ')[0];
      sections[current] = '';
    } else if (current) {
      sections[current] += line + '\n';
    } else if (line && !line.startsWith('#') && line.includes(':')) {
      const colon = line.indexOf(':');
      header[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
    }
  }
  return { header, sections };
}

const gameName = (yaml) => (/^game:\s*(\S+)/m.exec(yaml) ?? [])[1] ?? '';

// A case as a game description (or none), the program's arguments and the
// typed input.
function caseRun(path) {
  const { header, sections } = readCase(path);
  let description = null;
  if (sections.game !== undefined) {
    description = sections.game;
  } else if (header.game && header.game !== 'none') {
    const file = header.game.includes('/') ? header.game : join('tests/e2e/games', header.game);
    description = readFileSync(join(kRoot, file), 'utf8');
  }
  const args = header.args ?? (description ? gameName(description) : '');
  return { description, args: args.split(/\s+/).filter(Boolean), input: sections.input ?? '' };
}

// What a folder holds after a run: each file's bytes, and for a link or a
// FIFO what it is (reading a FIFO would wait for a writer).
function filesIn(folder) {
  const files = {};
  for (const file of readdirSync(folder).sort()) {
    const path = join(folder, file);
    const st = lstatSync(path);
    if (st.isSymbolicLink()) files[file] = Buffer.from(`link to ${readlinkSync(path)}`);
    else if (st.isFile()) files[file] = readFileSync(path);
    else files[file] = Buffer.from('not an ordinary file');
  }
  return files;
}

// Plays one program in a folder holding the packed game (and what prepare
// puts there); returns what it printed, its exit code and every file in
// the folder afterwards.
function play(program, packed, args, input, prepare = () => {}) {
  const folder = mkdtempSync(join(tmpdir(), 'plove-agree-'));
  try {
    for (const file of readdirSync(packed)) copyFileSync(join(packed, file), join(folder, file));
    prepare(folder);
    const inputFile = join(tmpdir(), `plove-agree-input-${process.pid}`);
    writeFileSync(inputFile, input, 'latin1');
    const stdin = openSync(inputFile, 'r');
    const run = spawnSync(program[0], [...program.slice(1), '--plain', '--seed', '1', ...args], {
      cwd: folder, stdio: [stdin, 'pipe', 'pipe'], maxBuffer: 1 << 26, timeout: 60000,
    });
    closeSync(stdin);
    rmSync(inputFile);
    return {
      status: run.status, signal: run.signal, stdout: run.stdout, stderr: run.stderr, files: filesIn(folder),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function packed(description) {
  const folder = mkdtempSync(join(tmpdir(), 'plove-agree-game-'));
  if (description !== null) {
    const yaml = join(folder, '.game.yaml');
    writeFileSync(yaml, description);
    const pack = spawnSync(kPack, [yaml, folder], { encoding: 'utf8' });
    assert.equal(pack.status, 0, pack.stderr);
    rmSync(yaml);
  }
  return folder;
}

function assertSame(description, args, input, prepare = () => {}) {
  const game = packed(description);
  try {
    const native = play([kNative], game, args, input, prepare);
    const web = play([process.execPath, kWeb], game, args, input, prepare);
    assert.equal(native.signal, null);
    assert.equal(web.signal, null, 'the WebAssembly program was stopped');
    assert.equal(web.stdout.toString('latin1'), native.stdout.toString('latin1'), 'standard output');
    assert.equal(web.stderr.toString('latin1'), native.stderr.toString('latin1'), 'standard error');
    assert.equal(web.status, native.status, 'exit code');
    assert.deepEqual(Object.keys(web.files), Object.keys(native.files), 'the files left');
    for (const [name, bytes] of Object.entries(native.files)) {
      assert.ok(web.files[name].equals(bytes), `file ${name} differs`);
    }
    return native;
  } finally {
    rmSync(game, { recursive: true, force: true });
  }
}

for (const file of readdirSync(kCases).filter((f) => f.endsWith('.case')).sort()) {
  test(`the case ${file} plays the same in the web build`, () => {
    const { description, args, input } = caseRun(join(kCases, file));
    assertSame(description, args, input);
  });
}

test('the demo walkthrough plays the same in the web build', () => {
  const description = readFileSync(join(kRoot, 'games/demo/demo.yaml'), 'utf8');
  const input = readFileSync(join(kRoot, 'tests/e2e/demo_walkthrough.txt'), 'latin1');
  assertSame(description, ['DEMO'], input);
});

// The game's own files attacked as on a shared disk: a link planted under a
// save's or the colour file's name, a FIFO nobody reads (the timeout of
// play fails a hang), a link to a device, a save made read-only. The web
// build refuses each as the native program does, and leaves every file as
// it was.
test('the web build refuses links, FIFOs, devices and read-only saves as the native one', () => {
  const description = readFileSync(join(kRoot, 'games/demo/demo.yaml'), 'utf8');
  const prepare = (folder) => {
    writeFileSync(join(folder, 'notes.txt'), 'my notes\n');
    symlinkSync('notes.txt', join(folder, 'DEMO.SAV'));
    symlinkSync('notes.txt', join(folder, 'DEMO.CLR'));
    symlinkSync('/dev/null', join(folder, 'NULL.SAV'));
    execFileSync('mkfifo', [join(folder, 'HANG.SAV')]);
    writeFileSync(join(folder, 'RO.SAV'), 'kept\n');
    chmodSync(join(folder, 'RO.SAV'), 0o444);
  };
  const keys = ['save', '', 'save', 'hang', 'save', 'null', 'save', 'ro', 'restore', 'hang',
    'color', '\x1b[11~\x1b[18~\x1b[19~quit', 'y', ''].join('\n');
  const native = assertSame(description, ['DEMO'], keys, prepare);
  const out = native.stdout.toString('latin1');
  assert.equal(out.split('Error writing save file - game not saved.').length - 1, 4, out);
  assert.match(out, /File not found, can't restore HANG\.SAV\./);
  assert.match(out, /Sorry, the colors could not be saved\./);
  assert.equal(native.files['notes.txt'].toString(), 'my notes\n');
  assert.equal(native.files['RO.SAV'].toString(), 'kept\n');
  assert.equal(native.files['DEMO.SAV'].toString(), 'link to notes.txt');
});
