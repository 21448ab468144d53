// Plays the web build in the system's headless chromium:
//   node tests/web/web-test.mjs BUILD_DIR [OUT_DIR]
// Serves BUILD_DIR on 127.0.0.1, opens the page with a fresh profile, plays a whole classic game with
// real pointer events (the menu's play button by touch, three launches and the results board by
// mouse; a hidden tab in between pauses the game), takes screenshots into OUT_DIR (default BUILD_DIR/web-test), reloads the page and checks
// that the save survived. Any console error or page error fails the run. Prints the measurements
// (download size, time to the first menu frame, frame times) and a closing "N passed, N failed" line.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const buildDir = process.argv[2];
if (!buildDir) {
  console.error('usage: node web-test.mjs BUILD_DIR [OUT_DIR]');
  process.exit(2);
}
const outDir = process.argv[3] || path.join(buildDir, 'web-test');
fs.mkdirSync(outDir, { recursive: true });
const BROWSER = process.env.CHROMIUM || '/usr/bin/chromium';
const WIDTH = 1280, HEIGHT = 720;        // a 1280 x 720 window gives a stage of the same size
const LATE = 3;                          // frames a press or release may land after the one meant
const FORCE_FRAMES = 17;                 // the force's hold: 5 a frame, 100 the most, even LATE frames late
const STEP_TIMEOUT_MS = 120000;          // no single wait of the game takes longer, even on a slow machine
const TOTAL_TIMEOUT_MS = 10 * 60000;

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
}

// --- download size --------------------------------------------------------------------------------
function sizes() {
  const out = {};
  for (const f of ['index.html', 'volt.js', 'volt.wasm', 'volt.data']) {
    const bytes = fs.readFileSync(path.join(buildDir, f));
    out[f] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  }
  return out;
}

// --- the page ---------------------------------------------------------------------------------------
const watchdog = setTimeout(() => {
  console.log('FAIL the browser test did not finish in time');
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
}, TOTAL_TIMEOUT_MS);

const server = await serve(buildDir, 0);
const url = `http://127.0.0.1:${server.address().port}/index.html?events=1&seed=7`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'volt-web-test-'));
const browser = await puppeteer.launch({
  executablePath: BROWSER,
  headless: true,
  userDataDir: profile,
  protocolTimeout: STEP_TIMEOUT_MS,
  args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--no-first-run', '--no-default-browser-check', '--mute-audio'],
});

const events = [];        // the game's event log, one object a line on the console
const problems = [];      // console errors and page errors
let eventWaiters = [];

// A fresh save has the tutorial due: its two in-flight lessons freeze the round until a touch (the
// special sign's lesson takes one only after a second). The player touches, as asked.
let tutorialTaps = Promise.resolve();
function answerTutorial(page, e) {
  if (e.event !== 'tutorial' || (e.lesson !== 3 && e.lesson !== 4)) return;
  tutorialTaps = tutorialTaps.then(async () => {
    await frames(page, e.lesson === 4 ? 36 : 6);
    await tap(page, 640, 360);
    // The special sign's lesson may still be waiting out its second: one more touch (in flight, it
    // only fires the turbines).
    if (e.lesson === 4) {
      await frames(page, 30);
      await tap(page, 640, 360);
    }
  }).catch((err) => problems.push('tutorial lesson ' + e.lesson + ': ' + err.message));
}

function attach(page) {
  page.on('console', (msg) => {
    const text = msg.text();
    if (text.startsWith('{"frame"')) {
      try {
        const e = JSON.parse(text);
        e.at = Date.now();
        events.push(e);
        answerTutorial(page, e);
        eventWaiters = eventWaiters.filter((w) => !w(e));
      } catch {
        problems.push('unreadable event line: ' + text);
      }
      return;
    }
    if (msg.type() === 'error') problems.push('console error: ' + text);
    else console.log(`  [${msg.type()}] ${text}`);
  });
  page.on('pageerror', (err) => problems.push('page error: ' + err.message));
  page.on('requestfailed', (req) => problems.push('request failed: ' + req.url()));
}

// Resolves with the next event (after `from` in the log) for which match(e) holds.
function waitEvent(match, what, from = events.length) {
  for (let i = from; i < events.length; i++) if (match(events[i])) return Promise.resolve(events[i]);
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('timed out waiting for ' + what)), STEP_TIMEOUT_MS);
    eventWaiters.push((e) => {
      if (!match(e)) return false;
      clearTimeout(timer);
      resolve(e);
      return true;
    });
  });
}
const named = (name, extra = () => true) => (e) => e.event === name && extra(e);

// Waits until the game has run n more frames (the game's own clock, not the wall clock).
async function frames(page, n) {
  await page.waitForFunction((target) => Module.voltStats.frames >= target, { timeout: STEP_TIMEOUT_MS, polling: 10 },
    (await page.evaluate(() => Module.voltStats.frames)) + n);
}

// One pointer: presses made by the script and by the tutorial's answers take turns, never interleave.
let pointer = Promise.resolve();
function press(page, x, y, holdFrames) {
  const run = pointer.then(async () => {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await frames(page, holdFrames);
    await page.mouse.up();
  });
  pointer = run.catch(() => {});
  return run;
}

async function tap(page, x, y) {
  await press(page, x, y, 2);
}

// The private folder as the game sees it: every file below SDL's preference path, base64.
async function savedFiles(page) {
  return page.evaluate(() => {
    const out = {};
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const p = dir + '/' + name;
        const st = FS.stat(p);
        if (FS.isDir(st.mode)) walk(p);
        else out[p] = btoa(String.fromCharCode.apply(null, FS.readFile(p)));
      }
    };
    walk('/libsdl');
    return out;
  });
}

function frameStats(times) {
  const s = [...times].sort((a, b) => a - b);
  const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
  const mean = s.reduce((a, b) => a + b, 0) / (s.length || 1);
  return { frames: s.length, mean: +mean.toFixed(2), p50: +at(0.5).toFixed(2), p95: +at(0.95).toFixed(2),
           max: +s[s.length - 1].toFixed(2) };
}

const shot = (page, name) => page.screenshot({ path: path.join(outDir, name) });

let exitCode = 0;
try {
  const page = await browser.newPage();
  attach(page);
  await page.setViewport({ width: WIDTH, height: HEIGHT, hasTouch: true });

  // Load: the time from the start of navigation to the first frame drawn with the menu on.
  const menuShown = waitEvent(named('screen', (e) => e.name === 'menu' && e.state === 'shown'), 'the menu');
  const t0 = Date.now();
  await page.goto(url, { waitUntil: 'load', timeout: STEP_TIMEOUT_MS });
  await menuShown;
  await frames(page, 1);
  const loadMs = Date.now() - t0;
  check(true, `menu shown ${loadMs} ms after the page was opened`);
  await frames(page, 10);
  await shot(page, '1-menu.png');
  const before = await savedFiles(page);
  check(Object.keys(before).some((f) => f.endsWith('/volt.dat')), 'a fresh save was written at start-up');

  // The menu's play button, by touch: on a fresh save it starts a classic game at once.
  const audioBefore = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  const launch1 = waitEvent(named('launch_start'), 'the first launch');
  await page.touchscreen.tap(812, 260);
  await launch1;
  check(true, 'a touch on the play button started a game');
  // Browsers start sound only after a gesture; the touch was one.
  const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  check(audio === 'running', `sound is on after the first touch (audio context ${audio}, before it ${audioBefore})`);

  // Three launches: aim by holding (from straight down, 9 degrees a frame), then the kick's force.
  await page.evaluate(() => { Module.voltStats.times.length = 0; });
  const roundStart = { wall: Date.now(), frames: await page.evaluate(() => Module.voltStats.frames) };
  // Pictures presented a second over 30 game frames of the first flight: the browser's refresh
  // rate when it keeps up (a step and the moves drawn between steps each make a new picture).
  const counts = () => page.evaluate(() => ({ wall: performance.now(), presents: Module.voltStats.presents }));
  let presentsPerSecond = 0;
  const ends = [];
  for (let vida = 1; vida <= 3; vida++) {
    if (vida > 1) await waitEvent(named('launch_start', (e) => e.vida === vida), `launch ${vida}`, 0);
    await frames(page, 2);
    if (vida === 2) {
      // Another tab in front hides this one: the game pauses. Escape, the back key, resumes it.
      const paused = waitEvent(named('pause', (e) => e.paused === true), 'the pause of a hidden tab');
      const other = await browser.newPage();
      await other.bringToFront();
      await new Promise((r) => setTimeout(r, 500));
      await page.bringToFront();
      await other.close();
      await paused;
      await frames(page, 5);
      await shot(page, '2b-paused-after-hidden-tab.png');
      check(true, 'hiding the tab paused the game');
      // The pause's music button: the sound settings are written (and kept across the reload below).
      await tap(page, 120, 215);
      await frames(page, 5);
      const resumed = waitEvent(named('pause', (e) => e.paused === false), 'the end of the pause');
      await page.keyboard.press('Escape');
      await resumed;
      await frames(page, 2);
    }
    // Aim, then force. Pointer events reach the game between browser refreshes, and a refresh after a
    // stall runs up to four game frames at once, so a press or a release may land up to LATE frames
    // after the frame it was meant for: a hold counts up to LATE frames more or less than asked. The
    // force holds FORCE_FRAMES (85): even LATE frames longer it stays at or under 100, the most (a hold
    // past 100 overloads the kick and the launch is lost). A gesture the game did not take (a tutorial
    // touch in between) is made again.
    let k = null;
    for (let attempt = 1; !k && attempt <= 3; attempt++) {
      const from = events.length;
      await press(page, 640, 360, 6);
      await frames(page, 2);
      await press(page, 640, 360, FORCE_FRAMES);
      await frames(page, 24);
      k = events.slice(from).find(named('kick')) || null;
    }
    if (!k) throw new Error(`no kick in launch ${vida} after three tries`);
    if (vida === 1) {
      // 6 frames of aim from straight down at 9 degrees a frame: 36, give or take 9 a frame.
      check(Math.abs(k.grados - 36) <= 9 * LATE && k.fuerza >= 5 * (FORCE_FRAMES - LATE) && k.fuerza <= 100,
            `kick at ${k.grados} degrees, force ${k.fuerza}`);
      const a = await counts();
      await frames(page, 30);
      const b = await counts();
      presentsPerSecond = +((b.presents - a.presents) / ((b.wall - a.wall) / 1000)).toFixed(1);
      await shot(page, '2-flight.png');
    }
    const end = await waitEvent(named('launch_end', (e) => e.vida === vida), `the end of launch ${vida}`);
    ends.push(end.metros);
    if (vida === 1) {
      await frames(page, 60);
      await shot(page, '3-launch-board.png');
    }
  }
  const round = frameStats(await page.evaluate(() => Module.voltStats.times));
  // Game frames per second of wall time over the round (the hidden-tab pause included): 24 when
  // the browser keeps up with the game's clock.
  round.fps = +(((await page.evaluate(() => Module.voltStats.frames)) - roundStart.frames) /
                ((Date.now() - roundStart.wall) / 1000)).toFixed(1);
  round.flightPresentsPerSecond = presentsPerSecond;
  check(ends.length === 3, `three launches: ${ends.join(', ')} m`);

  // The results board: its counters and popups run; touches hurry them on.
  const gameEnd = waitEvent(named('game_end'), 'the end of the game');
  await frames(page, 150);
  for (let i = 0; i < 6; i++) {
    await tap(page, 640, 360);
    await frames(page, 20);
  }
  const result = await gameEnd;
  await frames(page, 80);
  await shot(page, '4-results-board.png');
  check(result.total > 0, `the game ended: total ${result.total} m, ${result.monedas} coins`);

  // The save written at the end of the game reaches IndexedDB, and a reload reads it back as it was.
  await page.waitForFunction(() => Module.voltPersisted > 0, { timeout: STEP_TIMEOUT_MS });
  await new Promise((r) => setTimeout(r, 500));
  await page.waitForFunction(() => Module.voltPersisted > 0, { timeout: STEP_TIMEOUT_MS });
  const after = await savedFiles(page);
  const saveName = Object.keys(after).find((f) => f.endsWith('/volt.dat'));
  check(saveName && after[saveName] !== before[saveName], 'the game changed the save');

  const menuAgain = waitEvent(named('screen', (e) => e.name === 'menu' && e.state === 'shown'), 'the menu after reload');
  await page.reload({ waitUntil: 'load', timeout: STEP_TIMEOUT_MS });
  await menuAgain;
  await frames(page, 10);
  const reloaded = await savedFiles(page);
  check(saveName && reloaded[saveName] === after[saveName], 'after a reload the save is the one the game wrote');
  const key = Object.keys(after).find((f) => f.endsWith('/key.dat'));
  check(key && reloaded[key] === after[key], 'after a reload the device key is the same');
  const config = Object.keys(after).find((f) => f.endsWith('/voltconfig.dat'));
  check(config && !(config in before) && reloaded[config] === after[config],
        'the sound settings written by the music button are there after a reload');
  await shot(page, '5-menu-after-reload.png');

  // Escape is the back key: on the menu it opens the exit confirmation.
  const exitShown = waitEvent(named('screen', (e) => e.name === 'salir' && e.state === 'shown'), 'the exit window');
  await page.keyboard.press('Escape');
  await exitShown;
  check(true, 'Escape opened the exit confirmation');

  // A turn to portrait: the canvas keeps the stage's proportions, centred, drawn at the new size.
  await page.setViewport({ width: 400, height: 800, hasTouch: true });
  await frames(page, 5);
  const fit = await page.evaluate(() => {
    const c = Module.canvas, r = c.getBoundingClientRect();
    return { w: r.width, h: r.height, top: r.top, left: r.left, bufferW: c.width, bufferH: c.height };
  });
  const aspectKept = Math.abs(fit.w / fit.h - WIDTH / HEIGHT) < 0.01 && fit.w === 400 &&
    Math.abs(fit.top - (800 - fit.h) / 2) <= 1 && fit.bufferW === fit.w;
  check(aspectKept, `portrait window: canvas ${fit.w} x ${fit.h} at ${fit.left},${fit.top}, drawn at ${fit.bufferW} x ${fit.bufferH}`);
  await shot(page, '6-portrait.png');

  // A phone held upright: the stage is measured the landscape way round and shown small; turned to
  // landscape, it fills the screen.
  await page.close();
  const phone = await browser.newPage();
  attach(phone);
  await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const phoneMenu = waitEvent(named('screen', (e) => e.name === 'menu' && e.state === 'shown'), 'the menu on a phone');
  await phone.goto(url, { waitUntil: 'load', timeout: STEP_TIMEOUT_MS });
  await phoneMenu;
  await frames(phone, 10);
  const rect = async () => phone.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { w: r.width, h: r.height, bufferW: Module.canvas.width };
  });
  const upright = await rect();
  check(upright.w === 390 && upright.h < upright.w && upright.bufferW === 780,
        `phone upright: a landscape stage, canvas ${upright.w} x ${upright.h} drawn at ${upright.bufferW} px wide`);
  await shot(phone, '7-phone-upright.png');
  await phone.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await frames(phone, 5);
  const turned = await rect();
  check(turned.h === 390 && Math.abs(turned.w / turned.h - upright.w / upright.h) < 0.01,
        `phone turned: canvas ${turned.w} x ${turned.h}`);
  await shot(phone, '8-phone-turned.png');

  // Measurements.
  const sz = sizes();
  const total = Object.values(sz).reduce((a, s) => ({ bytes: a.bytes + s.bytes, gzip: a.gzip + s.gzip }), { bytes: 0, gzip: 0 });
  console.log('download size (bytes / gzipped):');
  for (const [f, s] of Object.entries(sz)) console.log(`  ${f.padEnd(10)} ${String(s.bytes).padStart(9)} / ${String(s.gzip).padStart(9)}`);
  console.log(`  ${'total'.padEnd(10)} ${String(total.bytes).padStart(9)} / ${String(total.gzip).padStart(9)}`);
  console.log(`page load to the first menu frame: ${loadMs} ms`);
  console.log(`frame time of the round (ms): ${JSON.stringify(round)}`);
  fs.writeFileSync(path.join(outDir, 'measures.json'), JSON.stringify({ sizes: sz, loadMs, round }, null, 2));
} catch (err) {
  check(false, 'the scripted game: ' + err.message);
}

// The game's event log, for reading a failure.
fs.writeFileSync(path.join(outDir, 'events.jsonl'), events.map((e) => JSON.stringify(e)).join('\n') + '\n');
for (const p of problems) check(false, p);
if (!problems.length) check(true, 'no console or page errors');
await browser.close().catch(() => {});
server.close();
fs.rmSync(profile, { recursive: true, force: true });
clearTimeout(watchdog);
console.log(`screenshots in ${outDir}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : exitCode);
