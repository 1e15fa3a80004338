// The page in Debian's Chromium, driven by Playwright as a pupil would use it:
// served over HTTP from localhost and opened straight from the folder.
//   node --test tests/web/   (after scripts/web; PARTIVO_SITE overrides build-web/site)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile, mkdir, mkdtemp, rm } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = process.env.PARTIVO_SITE ?? path.join(root, 'build-web/site');
const shots = process.env.PARTIVO_SHOTS ?? path.join(root, 'build-web/screenshots');
const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png', '.css': 'text/css',
  '.webmanifest': 'application/manifest+json' };

// A static server on a free port of the loopback address.
async function serve(folder) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

let browser;
let server;
before(async () => {
  assert.ok(existsSync(path.join(site, 'index.html')), `no page in ${site}: run scripts/web first`);
  await mkdir(shots, { recursive: true });
  browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  });
  server = await serve(site);
});
after(async () => {
  await browser?.close();
  server?.close();
});

const origins = {
  http: () => `http://127.0.0.1:${server.address().port}/`,
  file: () => pathToFileURL(path.join(site, 'index.html')).href,
};

// A fresh page in a context of its own (`options`: the browser context's, such
// as viewport, reducedMotion or hasTouch); its errors and its console's are
// collected, and a box it shows is an error. `how` says more:
//   query    after the page's address ('?lang=de', 'guide/teachers-guide.html')
//   init     a script, or [script, argument], run before the page's own
//   clock    Playwright's clock, installed at 0 before the page loads
//   boxes    the page's boxes are collected in `boxes` (dismissed), not errors
//   console  false: the console's errors are not the test's
//   ready    what the page waits for (a function run in it, with `readyArg`);
//            null: nothing. By default the page's module has run.
async function open(origin, options = {}, how = {}) {
  const { query = '', init, clock = false, boxes: keepBoxes = false, console: watchConsole = true,
    ready = () => globalThis.partivo !== undefined, readyArg } = how;
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, ...options });
  if (clock) await context.clock.install({ time: 0 });
  if (init) await context.addInitScript(...(Array.isArray(init) ? init : [init]));
  const page = await context.newPage();
  const errors = [];
  const boxes = [];
  if (watchConsole) page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('dialog', (d) => {
    if (keepBoxes) boxes.push(d.message());
    else errors.push(`unexpected box: ${d.message()}`);
    d.dismiss();
  });
  await page.goto(`${origins[origin]()}${query}`);
  if (ready) await page.waitForFunction(ready, readyArg);
  return { page, context, errors, boxes };
}

const state = (page) => page.evaluate(() => globalThis.partivo.state());

async function chooseChapter(page, chapter) {
  await page.selectOption('#SekvencaCombo', String(chapter - 1));
  await page.waitForFunction((c) => globalThis.partivo.state().chapter === c, chapter);
}

// Until the page has drawn `count` more frames of the display: what it shows
// then was drawn after everything done before the call.
async function frames(page, count = 1) {
  const drawn = await page.evaluate(() => globalThis.partivo.frames());
  await page.waitForFunction((f) => globalThis.partivo.frames() >= f, drawn + count, { timeout: 30000 });
}

// Until the browser has rendered the page as it stands (two animation frames:
// the one asked for runs before the rendering, the second after it).
const rendered = (page) =>
  page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// Counts of the display's pixels of one colour, in a column range.
function countColour(page, [r, g, b], fromX = 0, toX = 1e9) {
  return page.evaluate(({ r, g, b, fromX, toX }) => {
    const canvas = document.getElementById('PrikazImage');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let n = 0;
    for (let i = 0; i < data.length; i += 4) {
      const x = (i / 4) % canvas.width;
      if (x >= fromX && x < toX && data[i] === r && data[i + 1] === g && data[i + 2] === b) n += 1;
    }
    return n;
  }, { r, g, b, fromX, toX });
}

const displayPixels = (page) => page.evaluate(() => {
  const c = document.getElementById('PrikazImage');
  return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.filter((_, i) => i % 7 === 0)).join();
});

// Every visible control lies inside the page.
async function controlsOutside(page) {
  return page.evaluate(() => {
    const outside = [];
    const w = window.innerWidth;
    const h = window.innerHeight;
    for (const e of document.querySelectorAll('#GlavnoOkno button, #GlavnoOkno select, #GlavnoOkno input, #GlavnoOkno textarea, #GlavnoOkno canvas, #GlavnoOkno p, #GlavnoOkno label')) {
      const r = e.getBoundingClientRect();
      if (r.width === 0 && r.height === 0) continue;  // not shown
      if (r.left < 0 || r.top < 0 || r.right > w + 0.5 || r.bottom > h + 0.5) outside.push(`${e.id || e.className} ${JSON.stringify(r)}`);
    }
    return outside;
  });
}

// Older Safari has no DecompressionStream: the page unpacks its data with
// its own reader then, from the folder too.
test('a browser without DecompressionStream still loads the page', async () => {
  const { page, context, errors } = await open('file', {}, {
    init: () => { delete globalThis.DecompressionStream; },
    ready: () => performance.getEntriesByName('partivo-first-frame').length > 0,
  });
  assert.equal(await page.evaluate(() => 'DecompressionStream' in globalThis), false);
  await chooseChapter(page, 2);
  assert.notEqual(await page.inputValue('#OpisMemo'), '');
  assert.deepEqual(errors, []);
  await context.close();
});

for (const origin of ['http', 'file']) {
  describe(`the page over ${origin}`, () => {
    test('loads without a console error and reaches every chapter with Forward, Back and the list', async () => {
      const { page, context, errors } = await open(origin);
      assert.equal((await state(page)).chapter, 1);
      assert.equal(await page.isDisabled('#NazajGumb'), true);
      for (let c = 2; c <= 9; c += 1) {
        await page.click('#NaprejGumb');
        assert.equal((await state(page)).chapter, c);
        assert.equal(await page.inputValue('#SekvencaCombo'), String(c - 1));
      }
      assert.equal(await page.isDisabled('#NaprejGumb'), true);
      for (let c = 8; c >= 1; c -= 1) {
        await page.click('#NazajGumb');
        assert.equal((await state(page)).chapter, c);
      }
      for (const c of [5, 9, 1, 7]) {
        await chooseChapter(page, c);
        assert.match(await page.textContent('#NaslovCaption'), /\S/);
        assert.notEqual(await page.inputValue('#OpisMemo'), '');
      }
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('a model turns under a mouse drag', async () => {
      const { page, context, errors } = await open(origin);
      await chooseChapter(page, 9);
      const before = await displayPixels(page);
      const box = await page.locator('#PrikazImage').boundingBox();
      await page.mouse.move(box.x + 100, box.y + 100);
      await page.mouse.down();
      await page.mouse.move(box.x + 160, box.y + 80, { steps: 5 });
      await page.mouse.up();
      assert.notEqual(await displayPixels(page), before);
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('the temperature arrows move the thermometer', async () => {
      const { page, context, errors } = await open(origin);
      await chooseChapter(page, 4);
      await frames(page);
      const red = () => countColour(page, [255, 0, 0]);
      const cold = await red();
      for (let i = 0; i < 40; i += 1) await page.click('#OGMTemSpin .up');
      await frames(page);
      const hot = await red();
      assert.ok(hot > cold + 50, `red thermometer pixels ${cold} -> ${hot}`);
      assert.ok((await state(page)).experiment.temperature > 1500);
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('the volume control moves the piston', async () => {
      const { page, context, errors } = await open(origin);
      await chooseChapter(page, 5);
      await frames(page);
      const greyLeft = () => page.evaluate(() => {
        const c = document.getElementById('PrikazImage');
        const row = c.getContext('2d').getImageData(0, Math.floor(c.height / 2), c.width, 1).data;
        for (let x = 0; x < c.width; x += 1) if (row[4 * x] === 128 && row[4 * x + 1] === 128 && row[4 * x + 2] === 128) return x;
        return -1;
      });
      const out = await greyLeft();
      await page.locator('#TlakVolumenSB').fill('300');
      await frames(page);
      const pushed = await greyLeft();
      assert.ok(pushed > 0 && pushed < out - 50, `piston ${out} -> ${pushed}`);
      assert.equal((await state(page)).experiment.piston, 300);
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('the barrier comes off and goes back', async () => {
      const { page, context, errors } = await open(origin);
      await chooseChapter(page, 6);
      assert.equal((await state(page)).experiment.wallCount, 5);
      await page.click('#DifuzijaStenaGumb');
      assert.equal((await state(page)).experiment.wallCount, 4);
      assert.equal(await page.textContent('#DifuzijaStenaGumb'), 'Repeat the experiment');
      await page.click('#DifuzijaStenaGumb');
      assert.equal(await page.textContent('#DifuzijaStenaGumb'), 'Remove the barrier');
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('gravity 0 lets the liquid float', async () => {
      const { page, context, errors } = await open(origin);
      await chooseChapter(page, 7);
      // Conditions, not times: a loaded machine shows fewer frames, and the
      // clock does not make up the steps of a slow frame.
      const wait = (condition, arg) =>
        page.waitForFunction(condition, arg, { timeout: 30000 }).catch(() => {});
      await wait(() => globalThis.partivo.state().experiment.meanY > 450);
      const settled = (await state(page)).experiment.meanY;
      assert.ok(settled > 450, `settled at a mean height of ${settled}`);  // the floor is y 600
      await page.fill('#GravitacijaSpin', '0');
      await wait((s) => globalThis.partivo.state().experiment.meanY < s - 50, settled);
      const floating = (await state(page)).experiment.meanY;
      assert.ok(floating < settled - 50, `mean height ${settled} -> ${floating}`);
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('the substance dialog opens and closes; so does About', async () => {
      const { page, context, errors } = await open(origin);
      await page.click('#TrdnineGumb');
      assert.equal(await page.isVisible('#SnoviDialog'), true);
      assert.equal(await page.textContent('#SnoviPanel'), ' SOLIDS');
      assert.match(await page.textContent('#SnoviMemo'), /\w/);
      await page.click('#SnoviOKGumb');
      assert.equal(await page.isVisible('#SnoviDialog'), false);
      await page.click('#OProgramuGumb');
      assert.equal(await page.isVisible('#OProgramuDialog'), true);
      await page.keyboard.press('Escape');
      assert.equal(await page.isVisible('#OProgramuDialog'), false);
      assert.deepEqual(errors, []);
      await context.close();
    });

    // The core takes the page's numbers only within their ranges: a class,
    // molecule or lattice the page's markup got wrong changes nothing.
    // The page takes its numbers from the core's table; what it hands back
    // is checked there all the same.
    test('numbers out of range from the page change nothing and break nothing', async () => {
      const { page, context, errors } = await open(origin);
      assert.equal(await page.evaluate(() => globalThis.partivo.substance(7)), null);
      assert.equal(await page.isVisible('#SnoviDialog'), false);
      await chooseChapter(page, 2);
      await page.click('#MetanGumb');
      assert.equal((await state(page)).molecule, 2);
      for (const value of [0, 5, -1, 2147483647]) {
        const s = await page.evaluate((v) => globalThis.partivo.act('molecule', v), value);
        assert.equal(s.molecule, 2, value);
        assert.match(s.title, /Methane/, String(value));
      }
      await chooseChapter(page, 8);
      assert.equal((await page.evaluate(() => globalThis.partivo.act('lattice', 4))).lattice, 0);
      assert.equal(await page.isVisible('#KMPanel'), true);
      // An action the core does not number does nothing either.
      assert.equal((await page.evaluate(() => globalThis.partivo.act('none', 0))).chapter, 8);
      assert.deepEqual(errors, []);
      await context.close();
    });

    test('an experiment\'s pixels change between frames; Exit goes back to chapter 1', async () => {
      const { page, context, errors } = await open(origin);
      await chooseChapter(page, 3);
      await frames(page);
      const first = await displayPixels(page);
      await frames(page, 2);
      assert.notEqual(await displayPixels(page), first);
      await page.click('#BitBtn1');
      assert.equal(await page.isVisible('#ExitDialog'), true);
      await page.click('#ExitNo');
      assert.equal((await state(page)).chapter, 3);
      await page.click('#BitBtn1');
      await page.click('#ExitYes');
      assert.equal((await state(page)).chapter, 1);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });
}

describe('the graph', () => {
  test('"Graph" shows it where the core places it, it changes as the gas runs, "Clear" only in chapter 5', async () => {
    for (const [width, height, host] of [[1920, 1080, 'page'], [800, 600, 'description']]) {
      const { page, context, errors } = await open('http', { viewport: { width, height } });
      assert.equal(await page.isVisible('#GrafGumb'), false);  // chapter 1
      await chooseChapter(page, 4);
      assert.equal(await page.isVisible('#GrafGumb'), true);
      assert.equal(await page.isVisible('#GrafImage'), false);  // off at start
      await page.click('#GrafGumb');
      let graph = (await state(page)).graph;
      assert.equal(graph.shown, true);
      assert.equal(graph.host, host);
      assert.equal(await page.getAttribute('#GrafGumb', 'aria-pressed'), 'true');
      const box = await page.locator('#GrafImage').boundingBox();
      assert.equal(Math.round(box.width), graph.box[2]);
      assert.equal(Math.round(box.height), graph.box[3]);
      assert.equal(await page.isVisible('#PocistiGumb'), false);
      const pixels = () => page.evaluate(() => {
        const c = document.getElementById('GrafImage');
        return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.filter((_, i) => i % 5 === 0)).join();
      });
      const first = await pixels();
      await page.waitForFunction((f) => {
        const c = document.getElementById('GrafImage');
        return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.filter((_, i) => i % 5 === 0)).join() !== f;
      }, first, { timeout: 30000 });
      assert.match(await page.getAttribute('#GrafImage', 'aria-label'), /^Graph of the molecules' speeds/);
      await page.screenshot({ path: path.join(shots, `graph-${width}x${height}.png`) });
      await chooseChapter(page, 5);
      assert.equal(await page.isVisible('#PocistiGumb'), true);
      await page.click('#PocistiGumb');
      assert.equal((await state(page)).graph.shown, true);
      await page.click('#GrafGumb');
      graph = (await state(page)).graph;
      assert.equal(graph.shown, false);
      assert.equal(await page.isVisible('#GrafImage'), false);
      assert.equal(await page.isVisible('#OpisMemo'), true);
      assert.deepEqual(errors, []);
      await context.close();
    }
  });
});

describe('the readings', () => {
  test('"Values" shows the numbers, "Record" then "Save data…" downloads a CSV a spreadsheet opens', async () => {
    const { page, context, errors } = await open('http');
    assert.equal(await page.isVisible('#VrednostiGumb'), false);  // chapter 1
    await chooseChapter(page, 5);
    for (const id of ['#VrednostiGumb', '#SnemajGumb', '#ShraniGumb']) assert.equal(await page.isVisible(id), true, id);
    assert.equal(await page.isDisabled('#ShraniGumb'), true);  // nothing recorded yet
    await page.click('#VrednostiGumb');
    assert.equal(await page.getAttribute('#VrednostiGumb', 'aria-pressed'), 'true');
    await page.keyboard.press('v');
    assert.equal(await page.getAttribute('#VrednostiGumb', 'aria-pressed'), 'false');

    await page.click('#SnemajGumb');
    assert.equal((await page.textContent('#SnemajGumb')).trim(), 'Stop');
    assert.equal(await page.isDisabled('#ShraniGumb'), true);  // not while it records
    const from = (await state(page)).steps;
    await page.waitForFunction((s) => globalThis.partivo.state().steps >= s, from + 60, { timeout: 30000 });
    await page.click('#SnemajGumb');
    assert.equal((await page.textContent('#SnemajGumb')).trim(), 'Record');
    assert.equal(await page.isDisabled('#ShraniGumb'), false);

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#ShraniGumb')]);
    assert.match(download.suggestedFilename(), /\.csv$/);
    const bytes = await readFile(await download.path());
    assert.deepEqual([...bytes.subarray(0, 3)], [0xEF, 0xBB, 0xBF]);  // the byte-order mark
    const lines = bytes.subarray(3).toString('utf8').split('\n').filter((l) => l !== '');
    const header = lines[0].split(',');
    assert.ok(header.some((h) => h.includes('(s)')), lines[0]);
    assert.ok(header.some((h) => h.includes('(K)')), lines[0]);
    assert.ok(lines.length > 5, `${lines.length} lines`);
    lines.slice(1).forEach((line, i) => {
      const fields = line.split(',');
      assert.equal(fields.length, header.length, line);
      assert.ok(Math.abs(Number(fields[0]) - 0.1 * (i + 1)) < 1e-9, line);  // a row every tenth of a second
      assert.ok(fields.every((f) => Number.isFinite(Number(f))), line);
    });
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the keyboard and a screen reader', () => {
  test('the keys do what the desktop\'s do, Tab follows the reading order', async () => {
    const { page, context, errors } = await open('http');
    const chapter = async () => (await state(page)).chapter;
    await page.focus('#NaprejGumb');
    await page.keyboard.press('PageDown');
    assert.equal(await chapter(), 2);
    await page.keyboard.press('Alt+ArrowRight');
    await page.keyboard.press('Alt+ArrowLeft');
    assert.equal(await chapter(), 2);
    await page.keyboard.press('4');
    assert.equal((await state(page)).molecule, 4);
    // The arrows turn the model while the display has the focus.
    await page.focus('#PrikazImage');
    const before = await displayPixels(page);
    await page.keyboard.press('Shift+ArrowRight');
    assert.notEqual(await displayPixels(page), before);
    // The keys the display names (the About box's line it points to) are
    // those that turn it: each turns the model and does nothing else.
    const named = await page.evaluate(() => {
      const [, keys] = document.getElementById('PrikazImage').getAttribute('aria-describedby').split(' ');
      return document.getElementById(keys).textContent.split(', ');
    });
    const ARROWS = { '\u2190': 'ArrowLeft', '\u2192': 'ArrowRight', '\u2191': 'ArrowUp', '\u2193': 'ArrowDown' };
    assert.equal(named.length, 4);
    const view = async () => { const s = await state(page); return [s.chapter, s.molecule, s.look3d]; };
    const shown = await view();
    for (const key of named) {
      assert.ok(key in ARROWS, `the display names ${key}`);
      const was = await displayPixels(page);
      await page.keyboard.press(ARROWS[key]);
      assert.notEqual(await displayPixels(page), was, key);
      assert.deepEqual(await view(), shown, key);
    }
    await page.keyboard.press('d');
    assert.equal((await state(page)).look3d, false);
    await page.keyboard.press('d');
    // Chapter 4: + warms the gas; the volume bar keeps its own arrows.
    await chooseChapter(page, 4);
    await page.focus('#PrikazImage');
    const t0 = (await state(page)).experiment.temperature;
    await page.keyboard.press('+');
    assert.ok((await state(page)).experiment.temperature > t0);
    await page.keyboard.press('g');
    assert.equal((await state(page)).graph.pressed, true);
    await page.keyboard.press('g');
    assert.equal((await state(page)).graph.pressed, false);
    await chooseChapter(page, 5);
    await page.focus('#TlakVolumenSB');
    const piston = (await state(page)).experiment.piston;
    await page.keyboard.press('ArrowLeft');
    assert.ok((await state(page)).experiment.piston < piston, 'Left moves the piston left');
    assert.equal(await chapter(), 5);
    // Tab from the display: the instruction header's Graph button, the page's
    // controls, then the description.
    await page.focus('#PrikazImage');
    const order = [];
    for (let i = 0; i < 12; i += 1) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.className));
    }
    assert.deepEqual(order, ['GrafGumb', 'ZnovaGumb', 'HitrostCombo', 'KorakGumb', 'PavzaGumb', 'up', 'down',
      'TlakVolumenSB', 'PomocGumb', 'CelZaslonGumb', 'VelikPrikazGumb', 'OpisMemo']);
    assert.match(await page.getAttribute('#NaprejGumb', 'title'), /Page Down/);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the page\'s own faces are loaded before its first frame', async () => {
    const { page, context, errors } = await open('http');
    await page.waitForFunction(() => performance.getEntriesByName('partivo-first-frame').length > 0);
    const faces = await page.evaluate(() => [...document.fonts]
      .filter((f) => f.family.replace(/"/g, '') === 'Partivo Sans' && f.status === 'loaded')
      .map((f) => `${f.weight} ${f.style}`).sort());
    assert.deepEqual(faces, ['bold italic', 'bold normal', 'normal normal']);
    const [fonts, frame] = await page.evaluate(() => ['partivo-fonts', 'partivo-first-frame']
      .map((name) => performance.getEntriesByName(name)[0].startTime));
    assert.ok(fonts <= frame, `fonts at ${fonts} ms, first frame at ${frame} ms`);
    // The caption is drawn in them, not in a browser's fallback.
    assert.equal(await page.evaluate(() => document.fonts.check('bold 16px "Partivo Sans"', 'Exit')), true);
    assert.deepEqual(errors, []);
    await context.close();
  });

  // The page numbers the core's handlers and pictures by the names the core
  // gives them: every name the module uses must be one the core exports.
  test('every action and picture the page names is one the core numbers', async () => {
    const { page, context, errors } = await open('http');
    const numbers = await page.evaluate(() => globalThis.partivo.numbers());
    const source = await readFile(path.join(root, 'web/partivo.mjs'), 'utf8');
    for (const [table, pattern] of [['actions', /\bAct\.(\w+)/g], ['pictures', /\bPicture\.(\w+)/g]]) {
      const used = new Set([...source.matchAll(pattern)].map((m) => m[1]));
      assert.ok(used.size > 0, table);
      for (const name of used) assert.equal(typeof numbers[table][name], 'number', `${table}.${name}`);
      const values = Object.values(numbers[table]);
      assert.equal(new Set(values).size, values.length, `${table} numbered twice`);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the display is named by its chapter and says what it shows, as the desktop\'s does', async () => {
    const { page, context, errors } = await open('http');
    const spoken = () => page.textContent('#PrikazOpis');
    assert.match(await spoken(), /SUBSTANCES divide into FLUIDS and SOLIDS/);
    await chooseChapter(page, 4);
    assert.equal(await page.getAttribute('#PrikazImage', 'aria-label'), 'Motion of Molecules and Temperature');
    const cold = await spoken();
    assert.match(cold, /^15 molecules move freely in a closed vessel\. The thermometer stands at \d+ %/);
    for (let i = 0; i < 10; i += 1) await page.click('#OGMTemSpin .up');
    // Said once the burst of clicks ends.
    await page.waitForFunction((before) => document.getElementById('PrikazOpis').textContent !== before, cold);
    await chooseChapter(page, 9);
    assert.match(await spoken(), /The nearest ion is a (sodium|chloride) ion/);
    assert.equal(await page.getAttribute('#PrikazOpis', 'aria-live'), 'polite');
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the clock', () => {
  // The page's time is Playwright's clock, moved by the test: the steps and
  // drawings of a stretch of time are then exact however busy the machine
  // is, and nothing waits for real time to pass.
  async function clocked(initScript, arg) {
    const { page, context, errors } = await open('http', {}, {
      clock: true, init: initScript && [initScript, arg], console: false,
    });
    await chooseChapter(page, 4);
    // From here on time passes only when the test says.
    await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 100);
    return { page, context, errors };
  }
  // The page's animation frames counted; at a given rate, they are faked by a
  // timer, as a display of that refresh rate would give them.
  const frameRate = (hz) => {
    globalThis.animationFramesAsked = 0;
    const ask = globalThis.requestAnimationFrame.bind(globalThis);
    globalThis.requestAnimationFrame = (callback) => {
      globalThis.animationFramesAsked += 1;
      return hz === null ? ask(callback) : setTimeout(() => callback(performance.now()), 1000 / hz);
    };
  };
  const steps = async (page) => (await state(page)).steps;
  const TICK_MS = 30;  // the page's timer

  for (const hz of [null, 144, 30]) {
    test(`100 steps a second, one drawing a tick, with ${hz ? `${hz} Hz` : 'the browser\'s'} frames`, async () => {
      const { page, context, errors } = await clocked(frameRate, hz);
      const at = () => page.evaluate(() => [globalThis.partivo.state().steps, globalThis.partivo.frames(),
        globalThis.animationFramesAsked]);
      const [s0, f0, a0] = await at();
      await page.clock.runFor(2000);
      const [s1, f1, a1] = await at();
      // A step is 10 ms; the last tick may still owe up to a tick's steps.
      assert.ok(s1 - s0 >= 200 - 3 && s1 - s0 <= 200, `${s1 - s0} steps in 2 s`);
      // Three steps a drawing, as the desktop's three timers give one frame.
      const ticks = 2000 / TICK_MS;
      assert.ok(f1 - f0 >= Math.floor(ticks) && f1 - f0 <= Math.ceil(ticks), `${f1 - f0} drawings in 2 s`);
      // An animation frame costs the browser as much as the page's own work.
      assert.equal(a1 - a0, 0, 'animation frames asked for while the experiment runs');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  const setHidden = (page, hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const pauses = [
    ['a hidden tab', (page) => setHidden(page, true), (page) => setHidden(page, false)],
    ['the exit question', (page) => page.click('#BitBtn1'), async (page) => {
      // The dialog's close event, which starts the clock again, comes in a task of its own.
      await page.evaluate(() => {
        globalThis.exitClosed = new Promise((done) =>
          document.getElementById('ExitDialog').addEventListener('close', done, { once: true }));
      });
      await page.click('#ExitNo');
      await page.evaluate(() => globalThis.exitClosed);
    }],
  ];
  for (const [what, pause, resume] of pauses) {
    test(`${what} makes no steps, and none are made up after`, async () => {
      const { page, context, errors } = await clocked();
      await page.clock.runFor(300);
      await pause(page);
      const from = await steps(page);
      await page.clock.runFor(1500);
      assert.equal(await steps(page), from);
      await resume(page);
      const back = await steps(page);
      // A tenth of a second holds ten steps; a clock that made up even one
      // tick's worth of the pause would make more.
      await page.clock.runFor(100);
      const burst = (await steps(page)) - back;
      assert.ok(burst <= 10, `${burst} steps in the first tenth of a second after`);
      await page.clock.runFor(500);
      assert.ok((await steps(page)) >= back + 55, 'the clock runs again');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test('a tick held up by a long task makes up at most a few steps', async () => {
    const { page, context, errors } = await clocked();
    await page.clock.runFor(300);
    const before = await steps(page);
    // The timer comes 0.4 s late, once, as after a long task: 40 steps are
    // owed, and the next tenth of a second brings ten more.
    await page.clock.fastForward(400);
    await page.clock.runFor(100);
    const made = (await steps(page)) - before;
    assert.ok(made <= 6 + 10, `${made} steps in the tenth of a second after 0.4 s held up`);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the display drawn in parts', () => {
  test('after many frames drawn only where they changed, the canvas is the whole picture', async () => {
    for (const chapter of [4, 7]) {
      const { page, context, errors } = await open('http', { viewport: { width: 1920, height: 1080 } });
      await chooseChapter(page, chapter);
      await frames(page, 30);
      await page.click('#BitBtn1');  // the exit question holds the clock
      const pixels = () => {
        const c = document.getElementById('PrikazImage');
        return c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      };
      await page.evaluate(`globalThis.shownPixels = (${pixels})()`);
      // Laid out again at the same size: the same state drawn whole.
      await page.evaluate(() => window.dispatchEvent(new Event('resize')));
      const differing = await page.evaluate(`(() => {
        const now = (${pixels})();
        let n = 0;
        for (let i = 0; i < now.length; i += 1) if (now[i] !== globalThis.shownPixels[i]) n += 1;
        return n;
      })()`);
      assert.equal(differing, 0, `chapter ${chapter}`);
      assert.deepEqual(errors, []);
      await context.close();
    }
  });
});

describe('resizing', () => {
  test('a new page size lays the window out again and the experiment goes on', async () => {
    const { page, context, errors } = await open('http', { viewport: { width: 1920, height: 1080 } });
    await chooseChapter(page, 5);
    await page.locator('#TlakVolumenSB').fill('400');
    const before = await page.evaluate(() => document.getElementById('PrikazImage').width);
    await page.setViewportSize({ width: 1366, height: 768 });
    await page.waitForFunction((w) => document.getElementById('PrikazImage').width !== w, before);
    const after = await page.evaluate(() => document.getElementById('PrikazImage').width);
    // The display is 54 % of the width less its frame, as on the desktop.
    assert.equal(after, Math.round(1366 * 0.54) - 6);
    const s = await state(page);
    assert.equal(s.chapter, 5);
    assert.equal(s.experiment.piston, 400);
    const first = await displayPixels(page);
    await frames(page, 2);
    assert.notEqual(await displayPixels(page), first);
    assert.deepEqual(await controlsOutside(page), []);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the large display', () => {
  test('"Large display" and L give the display the room the controls leave, magnified and sharp', async () => {
    const { page, context, errors } = await open('http', { viewport: { width: 1920, height: 1080 } });
    await chooseChapter(page, 4);
    const sizes = () => page.evaluate(() => {
      const c = document.getElementById('PrikazImage');
      const r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height, right: r.right };
    });
    const plain = await sizes();
    await page.click('#VelikPrikazGumb');
    await page.waitForFunction((w) => document.getElementById('PrikazImage').getBoundingClientRect().width !== w, plain.cssWidth);
    const large = await sizes();
    assert.ok(large.cssWidth >= 1440, `the display is ${large.cssWidth} px wide`);
    assert.ok(large.right <= 1920);
    // Magnified three times, drawn with the artwork of that scale: the
    // canvas has a pixel for each of the screen's, none blown up.
    assert.equal(await page.evaluate(() => globalThis.partivo.scale()), 3);
    assert.equal(large.width, large.cssWidth);
    assert.equal(large.height, large.cssHeight);
    assert.equal((await state(page)).large, true);
    assert.equal(await page.getAttribute('#VelikPrikazGumb', 'aria-pressed'), 'true');
    const first = await displayPixels(page);
    await frames(page, 2);
    assert.notEqual(await displayPixels(page), first, 'the experiment goes on');
    assert.deepEqual(await controlsOutside(page), []);
    // Chapter 8's pictures grow with their buttons, from the finer artwork.
    await chooseChapter(page, 8);
    const picture = await page.evaluate(() => {
      const img = document.querySelector('#EKMGumb img');
      return { src: img.getAttribute('src'), width: img.getBoundingClientRect().width, natural: img.naturalWidth };
    });
    assert.match(picture.src, /lattice-simple@3x\.png$/);
    assert.ok(picture.width > 2 * 87, `the picture is ${picture.width} px wide`);
    assert.equal(picture.natural, 3 * 87);
    // L goes back to the page's own layout.
    await page.locator('#PrikazImage').focus();
    await page.keyboard.press('l');
    await page.waitForFunction(() => !globalThis.partivo.state().large);
    assert.equal((await sizes()).cssWidth, plain.cssWidth);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('touch', () => {
  test('a finger drag turns a model and does not scroll the page', async () => {
    const { page, context, errors } = await open('http', {
      viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2,
    });
    await page.tap('#NaprejGumb');  // tapping works like a click
    assert.equal((await state(page)).chapter, 2);
    const before = await displayPixels(page);
    const box = await page.locator('#PrikazImage').boundingBox();
    const cdp = await context.newCDPSession(page);
    // A slow finger, a tenth of a second between its moves, held still before
    // it is lifted: no fling follows, which would swallow the next tap.
    let at = Date.now() / 1000 - 1;  // the drag ends before the tap below
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
      type, timestamp: (at += 0.1), touchPoints: type === 'touchEnd' ? [] : [{ x: box.x + x, y: box.y + y }],
    });
    await touch('touchStart', 120, 120);
    for (let i = 1; i <= 6; i += 1) await touch('touchMove', 120 + 12 * i, 120 - 4 * i);
    await touch('touchMove', 192, 96);
    await touch('touchEnd');
    assert.notEqual(await displayPixels(page), before);
    assert.equal(await page.evaluate(() => window.scrollY + document.documentElement.scrollTop), 0);
    await page.tap('#NaprejGumb');
    assert.equal((await state(page)).chapter, 3);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('device pixels', () => {
  test('at a pixel ratio of 2 the display is drawn at twice its size, as the renderer draws it', async () => {
    const { page, context, errors } = await open('http', { deviceScaleFactor: 2 });
    await chooseChapter(page, 2);  // a model: the same picture on every run
    const sizes = await page.evaluate(() => {
      const c = document.getElementById('PrikazImage');
      const r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height };
    });
    assert.equal(sizes.width, 2 * sizes.cssWidth);
    assert.equal(sizes.height, 2 * sizes.cssHeight);
    assert.equal(await page.evaluate(() => globalThis.partivo.scale()), 2);
    // The WebAssembly renderer beside the page draws the same chapter at scale 2.
    const folder = await mkdtemp(path.join(os.tmpdir(), 'partivo-scale-'));
    try {
      const png = path.join(folder, 'display.png');
      execFileSync(process.execPath, [path.join(root, 'build-web/bin/partivo-render.js'),
        '--screen', '1366x768', '--scale', '2', '--chapter', '2', '--molecule', '1', '--quiet', '--png', png]);
      const differing = await differingFromPng(page, png);
      assert.equal(differing, 0);
    } finally {
      await rm(folder, { recursive: true, force: true });
    }
    // A drag still turns the model: the pointer is taken in layout pixels.
    const before = await displayPixels(page);
    const box = await page.locator('#PrikazImage').boundingBox();
    await page.mouse.move(box.x + 100, box.y + 100);
    await page.mouse.down();
    await page.mouse.move(box.x + 160, box.y + 80, { steps: 4 });
    await page.mouse.up();
    assert.notEqual(await displayPixels(page), before);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('device pixels of every canvas', () => {
  // The shown canvases: their pixels and how wide and high they look.
  const canvasSizes = (page) => page.evaluate(() => [...document.querySelectorAll('canvas')]
    .filter((c) => c.checkVisibility())
    .map((c) => {
      const r = c.getBoundingClientRect();
      return { id: c.id, width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height };
    }));
  for (const ratio of [1, 1.5, 2]) {
    test(`at a pixel ratio of ${ratio} each canvas has the screen's pixels`, async () => {
      const { page, context, errors } = await open('http', { deviceScaleFactor: ratio });
      const seen = new Set();
      for (const [chapter, graph] of [[2], [5, 'graph'], [3, 'graph'], [6, 'graph'], [7, 'graph'], [9]]) {
        await chooseChapter(page, chapter);
        if (graph) {
          await page.click('#GrafGumb');
          await frames(page, 2);
        }
        await rendered(page);
        for (const c of await canvasSizes(page)) {
          seen.add(c.id);
          const where = `chapter ${chapter}: ${c.id}`;
          assert.equal(c.width, Math.round(c.cssWidth * ratio), where);
          assert.equal(c.height, Math.round(c.cssHeight * ratio), where);
        }
        if (graph) await page.click('#GrafGumb');
      }
      assert.deepEqual([...seen].sort(), ['GrafImage', 'LegendaMolImage', 'LegendaNaClImage', 'PrikazImage', 'TlakTlakImage']);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

describe('a picture scaled to a fractional ratio', () => {
  test('at 1.5 the display shows the scale-2 picture scaled down, also after frames drawn in parts', async () => {
    // The same paused state at ratio 2 (the picture as it is) and 1.5; the
    // same steps after it, drawn rectangle by rectangle.
    const query = '?chapter=4&seed=42&do=steps:50';
    const pages = [await openAt(query, { deviceScaleFactor: 2 }), await openAt(query, { deviceScaleFactor: 1.5 })];
    for (const { page } of pages) {
      await page.waitForFunction(() => globalThis.partivo.frames() > 0);
      for (let i = 0; i < 25; i += 1) await page.click('#KorakGumb');
      await rendered(page);
    }
    const whole = await pages[0].page.evaluate(() => document.getElementById('PrikazImage').toDataURL());
    const differing = await pages[1].page.evaluate(async (source) => {
      const picture = new Image();
      picture.src = source;
      await picture.decode();
      const c = document.getElementById('PrikazImage');
      const scratch = new OffscreenCanvas(c.width, c.height).getContext('2d');
      scratch.imageSmoothingQuality = 'high';
      scratch.drawImage(picture, 0, 0, c.width, c.height);
      const want = scratch.getImageData(0, 0, c.width, c.height).data;
      const got = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let far = 0;
      for (let i = 0; i < got.length; i += 4) {
        if (Math.max(...[0, 1, 2].map((k) => Math.abs(got[i + k] - want[i + k]))) > 32) far += 1;
      }
      return { far, pixels: got.length / 4, width: c.width, picture: picture.width };
    }, whole);
    assert.equal(differing.width * 4, differing.picture * 3);
    assert.ok(differing.far < differing.pixels / 1000, JSON.stringify(differing));
    for (const { errors, context } of pages) {
      assert.deepEqual(errors, []);
      await context.close();
    }
  });
});

const SCREENS = [
  { name: '1920x1080', viewport: { width: 1920, height: 1080 } },
  { name: '1366x768', viewport: { width: 1366, height: 768 } },
  { name: '1024x600', viewport: { width: 1024, height: 600 } },
  { name: 'tablet-1024x768', viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
];

describe('every control inside the page', () => {
  for (const screen of SCREENS) {
    test(screen.name, async () => {
      const { name, ...options } = screen;
      const { page, context, errors } = await open('http', options);
      const views = [[1], [2], [3], [4], [5], [6], [7], [8], [8, 'lattice'], [9]];
      for (const [chapter, lattice] of views) {
        await chooseChapter(page, chapter);
        if (lattice) await page.click('#EKMGumb');
        await rendered(page);
        assert.deepEqual(await controlsOutside(page), [], `chapter ${chapter}${lattice ? ' lattice' : ''}`);
        await page.screenshot({ path: path.join(shots, `${name}-chapter${chapter}${lattice ? '-lattice' : ''}.png`) });
        if (lattice) await page.click('#NazajGumbKS');
      }
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

// Opens the page at a query such as '?lang=de'.
const openAt = (query, options = {}) => open('http', options, { query });

// What a pupil reads and a screen reader says: captions, names, tooltips.
const shownTexts = (page) => page.evaluate(() => {
  const texts = [];
  // The languages' names are in each language itself.
  for (const e of document.querySelectorAll('#GlavnoOkno *, dialog *:not(#LanguageCombo *)')) {
    if (e.children.length === 0 && e.textContent.trim()) texts.push(e.textContent.trim());
    for (const a of ['aria-label', 'aria-description', 'title']) {
      if (e.getAttribute(a)) texts.push(e.getAttribute(a));
    }
  }
  return texts;
});

describe('languages', () => {
  test('?lang=de shows German captions, description and display description', async () => {
    const { page, context, errors } = await openAt('?lang=de');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal((await page.textContent('#NaprejGumb')).trim(), 'Weiter');
    assert.equal((await page.textContent('#Label3')), 'Kapitel:');
    assert.match(await page.inputValue('#OpisMemo'), /Stoff/);
    assert.match(await page.textContent('#PrikazOpis'), /Knopf|Stoffe/);
    await chooseChapter(page, 6);
    assert.equal(await page.textContent('#DifuzijaStenaGumb'), 'Trennwand entfernen');
    assert.match(await page.getAttribute('#DifuzijaTemSpin .up', 'aria-label'), /Temperatur/);
    assert.match(await page.getAttribute('#NaprejGumb', 'title'), /Bild ab/);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a French browser gets French; an unknown ?lang=xx English; ?lang beats the browser', async () => {
    for (const [query, locale, language, forward] of [
      ['', 'fr-FR', 'fr', 'Suivant'],
      ['?lang=xx', 'fr-FR', 'en', 'Forward'],
      ['?lang=es', 'de-DE', 'es', 'Adelante'],
      ['', 'ja-JP', 'en', 'Forward'],
    ]) {
      const { page, context, errors } = await openAt(query, { locale });
      const where = `${query} in ${locale}`;
      assert.equal(await page.evaluate(() => globalThis.partivo.language()), language, where);
      assert.equal(await page.evaluate(() => document.documentElement.lang), language, where);
      assert.equal((await page.textContent('#NaprejGumb')).trim(), forward, where);
      assert.deepEqual(errors, [], where);
      await context.close();
    }
  });

  test('the About box switches the language at once, without a reload', async () => {
    const { page, context, errors } = await openAt('?lang=en');
    await chooseChapter(page, 4);
    await page.evaluate(() => { globalThis.notReloaded = true; });
    const englishDescription = await page.inputValue('#OpisMemo');
    await page.click('#OProgramuGumb');
    await page.selectOption('#LanguageCombo', 'sl');
    assert.equal(await page.textContent('#OKButton'), 'V redu');
    await page.click('#OKButton');
    assert.equal(await page.evaluate(() => globalThis.notReloaded), true);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'sl');
    assert.equal((await page.textContent('#NaprejGumb')).trim(), 'Naprej');
    assert.equal((await state(page)).chapter, 4);
    assert.notEqual(await page.inputValue('#OpisMemo'), englishDescription);
    assert.match(await page.textContent('#PrikazOpis'), /molekul/);
    assert.doesNotMatch(await page.textContent('#PrikazOpis'), /molecules/);
    assert.match(await page.textContent('#NaslovCaption'), /\S/);
    assert.notEqual(await page.textContent('#NaslovCaption'), ' Motion of Molecules and Temperature');
    assert.match(await page.inputValue('#SekvencaCombo'), /3/);
    assert.deepEqual(errors, []);
    await context.close();
  });

  // Every entry of the core but the language's waits for pv_start: called
  // before it, each does nothing and the page then starts as always.
  test('the core\'s entries before its start do nothing', async () => {
    const { page, context, errors } = await open('http', {}, { init: () => {
      let create;
      Object.defineProperty(globalThis, 'createPartivo', {
        configurable: true,
        set(f) { create = f; },
        get() {
          return async (options) => {
            const core = await create(options);
            const start = core._pv_start;
            core._pv_start = (...args) => {
              const text = (name, ...a) => core.ccall(name, 'string', a.map((x) => typeof x), a);
              const { actions } = JSON.parse(text('pv_numbers'));
              const key = JSON.parse(text('pv_key', 'ArrowLeft', 0, ''));
              globalThis.beforeStart = {
                state: JSON.parse(text('pv_state')),
                act: JSON.parse(text('pv_act', actions.molecule, 2)),
                forward: JSON.parse(text('pv_act', actions.forward, 0)),
                tick: core._pv_tick(5),
                press: core._pv_mouse(0, 10, 10),
                move: core._pv_mouse(1, 40, 10),
                turn: core._pv_turn(5, 5),
                key: { turn: key.turn, control: key.control },
                pixels: core._pv_pixels(0),
                width: core._pv_width(),
              };
              core.ccall('pv_gravity', null, ['string'], ['3']);
              core._pv_resize(800, 600, 1);
              return start(...args);
            };
            return core;
          };
        },
      });
    } });
    assert.deepEqual(await page.evaluate(() => globalThis.beforeStart), {
      state: { started: false }, act: { started: false }, forward: { started: false },
      tick: 0, press: 0, move: 0, turn: 0, key: { turn: false, control: '' }, pixels: 0, width: 0,
    });
    const s = await state(page);
    assert.equal(s.chapter, 1);
    assert.equal(s.molecule, 1);
    assert.equal(s.steps, 0);
    await chooseChapter(page, 2);
    assert.match((await state(page)).title, /Water/);
    assert.deepEqual(errors, []);
    await context.close();
  });

  // As the desktop's error box does: the page goes on in what could be read.
  test('a catalogue with faults is reported in the page\'s error box', async () => {
    // The page's Slovenian catalogue replaced, as it is written into the core's files.
    const init = () => {
      let create;
      Object.defineProperty(globalThis, 'createPartivo', {
        configurable: true,
        set(f) { create = f; },
        get() {
          return async (options) => {
            const core = await create(options);
            const write = core.FS.writeFile.bind(core.FS);
            core.FS.writeFile = (name, bytes) => write(name, name.endsWith('po/sl.po')
              ? 'msgid "Exit"\nmsgstr "Izhod"\n\nmsgid "Back"\nmsgtxt "Nazaj"\n' : bytes);
            return core;
          };
        },
      });
    };
    const { page, context, errors, boxes } =
      await open('http', {}, { query: '?lang=sl', init, boxes: true, console: false });
    assert.deepEqual(boxes, ['The translation could not be read in full; what it lacks is shown in '
      + 'English.\n\nline 5: unknown keyword "msgtxt"']);
    assert.equal(await page.textContent('#BitBtn1 .caption'), 'Izhod');
    assert.equal((await page.textContent('#NaprejGumb')).trim(), 'Forward');
    // A sound catalogue says nothing.
    await page.click('#OProgramuGumb');
    await page.selectOption('#LanguageCombo', 'de');
    assert.equal((await page.textContent('#NaprejGumb')).trim(), 'Weiter');
    assert.equal(boxes.length, 1);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the pseudo-language reaches every text of the page: none is written into it', async () => {
    const { page, context, errors } = await openAt('?lang=qps');
    const english = [];
    for (const c of [1, 2, 5, 6, 7, 8]) {
      await chooseChapter(page, c);
      if (c === 5) await page.click('#GrafGumb');
      for (const text of await shownTexts(page)) {
        // A pseudo text is bracketed; numbers, "3D", arrows and keys' symbols are no words.
        if (!/[\[\]]/.test(text) && /[A-Za-z]{2,}/.test(text) && !/^(3D|Partivo)$/.test(text)) english.push(text);
      }
    }
    assert.deepEqual([...new Set(english)], []);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

// Every visible text inside its control: no control's text runs over its box.
async function overflowing(page) {
  return page.evaluate(() => {
    const over = [];
    const selector = '#GlavnoOkno button, #GlavnoOkno label, #GlavnoOkno p, #GlavnoOkno h1, #GlavnoOkno .header, #KMNaslovPanel, dialog[open] :is(button, label, p, dt, dd, h2, h3)';
    for (const e of document.querySelectorAll(selector)) {
      if (e.offsetParent === null || !e.textContent.trim()) continue;
      if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1) {
        over.push(`${e.id || e.className}: "${e.textContent.trim()}" ${e.scrollWidth}x${e.scrollHeight} in ${e.clientWidth}x${e.clientHeight}`);
      }
    }
    return over;
  });
}

describe('every text fits its control', () => {
  for (const lang of ['en', 'de', 'fr', 'sl', 'es']) {
    for (const [width, height] of [[800, 600], [1920, 1080]]) {
      test(`${lang} at ${width} x ${height}`, async () => {
        const { page, context, errors } = await openAt(`?lang=${lang}`, { viewport: { width, height } });
        for (const [chapter, extra] of [[1], [2], [3], [4], [5, 'graph'], [6], [7], [8], [8, 'lattice'], [9]]) {
          await chooseChapter(page, chapter);
          if (extra === 'lattice') await page.click('#EKMGumb');
          if (extra === 'graph') await page.click('#GrafGumb');
          assert.deepEqual(await overflowing(page), [], `chapter ${chapter}${extra ? ` ${extra}` : ''}`);
          if (extra === 'lattice') await page.click('#NazajGumbKS');
          if (extra === 'graph') await page.click('#GrafGumb');
        }
        // The About box, the substance dialog and the exit question.
        for (const [open, close] of [['#OProgramuGumb', '#OKButton'], ['#TrdnineGumb', '#SnoviOKGumb'], ['#BitBtn1', '#ExitNo']]) {
          if (open === '#TrdnineGumb') await chooseChapter(page, 1);
          await page.click(open);
          assert.deepEqual(await overflowing(page), [], open);
          await page.click(close);
        }
        assert.deepEqual(errors, []);
        await context.close();
      });
    }
  }
});

// Phones, tablets and zoomed pages: a zoom of Z on a W x H screen is a page
// of W/Z x H/Z CSS pixels at a pixel ratio of Z. The touch screens have a
// coarse pointer: a finger.
const SMALL_SCREENS = [
  { name: 'phone-390x844', narrow: true, viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 },
  { name: 'portrait-768x1024', narrow: true, viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
  { name: 'touch-1024x768', narrow: false, viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
  { name: 'zoom200-1280x800', narrow: false, viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
  { name: 'zoom400-1280x800', narrow: true, viewport: { width: 320, height: 200 }, deviceScaleFactor: 4 },
];

// The controls a pupil presses, drags or types into: the window's, or an open dialog's.
const TARGETS = ':is(button, select, input, textarea, canvas[tabindex])';
const WINDOW_TARGETS = `#GlavnoOkno ${TARGETS}`;
const DIALOG_TARGETS = `dialog[open] ${TARGETS}`;

// Every visible control scrolled to, its centre hit-testing to itself (or
// to something inside it); the ones that do not.
async function unreachable(page, selector = WINDOW_TARGETS) {
  return page.evaluate((selector) => {
    const missed = [];
    for (const e of document.querySelectorAll(selector)) {
      if (!e.checkVisibility()) continue;
      e.scrollIntoView({ block: 'center', inline: 'center' });
      const r = e.getBoundingClientRect();
      const x = r.left + r.width / 2;
      const y = r.top + r.height / 2;
      const hit = document.elementFromPoint(x, y);
      // Chapter 8's lattice panel lies over the display's middle, as on the desktop.
      const covered = e.id === 'PrikazImage' && hit?.closest('#KMPanel');
      if (x < 0 || y < 0 || x > innerWidth || y > innerHeight || !hit || !(hit === e || e.contains(hit) || covered)) {
        missed.push(`${e.id || e.className} at ${Math.round(x)},${Math.round(y)} hits ${hit?.id || hit?.className}`);
      }
    }
    window.scrollTo(0, 0);
    return missed;
  }, selector);
}

// The visible controls and texts that reach past the viewport's width (or
// its left edge), and the page itself if it scrolls sideways: where the page
// reflows, nothing needs a sideways scroll.
async function outsideTheWidth(page) {
  return page.evaluate(() => {
    const out = [];
    const width = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > width) out.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} > ${width}`);
    const selector = '#GlavnoOkno :is(button, select, input, textarea, canvas, label, p, h1, .header, .panel), dialog[open] :is(button, select, label, p, h2, h3, dt, dd)';
    for (const e of document.querySelectorAll(selector)) {
      if (!e.checkVisibility() || e.closest('.spoken')) continue;
      const r = e.getBoundingClientRect();
      if (r.width === 0 || r.height === 0) continue;
      if (r.left < -0.5 || r.right > width + 0.5) out.push(`${e.id || e.className} ${Math.round(r.left)}..${Math.round(r.right)} in ${width}`);
    }
    return out;
  });
}

// For a finger: the visible targets smaller than 44 x 44 CSS pixels, and
// the pairs closer than 4 pixels to each other.
async function fingerFaults(page, selector = WINDOW_TARGETS) {
  return page.evaluate((selector) => {
    const faults = [];
    const name = (e) => e.id || e.dataset.texts || e.className;
    const shown = [...document.querySelectorAll(selector)].filter((e) => e.checkVisibility() && e.tagName !== 'CANVAS');
    const boxes = shown.map((e) => e.getBoundingClientRect());
    shown.forEach((e, i) => {
      const r = boxes[i];
      if (r.width < 44 - 0.01 || r.height < 44 - 0.01) faults.push(`${name(e)} ${r.width.toFixed(1)} x ${r.height.toFixed(1)}`);
      for (let j = i + 1; j < shown.length; j += 1) {
        const q = boxes[j];
        const apart = Math.max(q.left - r.right, r.left - q.right, q.top - r.bottom, r.top - q.bottom);
        if (apart < 4 - 0.01) faults.push(`${name(e)} and ${name(shown[j])} ${apart.toFixed(1)} apart`);
      }
    });
    return faults;
  }, selector);
}

// The whole page; for a finger the screen with the instruction area at its
// bottom, as a pupil scrolls to it (Chromium drops the touch screen's
// pointer while it takes a picture of the whole page).
async function screenshot(page, finger, name) {
  if (finger) await page.evaluate(() => document.getElementById('NalogaPanel').scrollIntoView({ block: 'end' }));
  await page.screenshot({ path: path.join(shots, name), fullPage: !finger });
  await page.evaluate(() => window.scrollTo(0, 0));
}

// The dialogs a view opens, each checked by `check` while it is open.
async function eachDialog(page, check) {
  await chooseChapter(page, 1);
  await page.click('#TrdnineGumb');
  await check('substance dialog');
  await page.click('#SnoviOKGumb');
  await page.click('#OProgramuGumb');
  await check('About');
  await page.click('#OKButton');
  await page.click('#BitBtn1');
  await check('exit question');
  await page.click('#ExitNo');
  assert.equal(await page.evaluate(() => document.querySelector('dialog[open]')), null);
}

describe('phones, tablets and zoom', () => {
  for (const screen of SMALL_SCREENS) {
    test(`every control reachable: ${screen.name}`, async () => {
      const { name, narrow: column, ...options } = screen;
      const { page, context, errors } = await open('http', options);
      const finger = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
      assert.equal(finger, options.hasTouch === true, 'a touch screen has a coarse pointer');
      const narrow = await page.evaluate(() => document.getElementById('GlavnoOkno').classList.contains('narrow'));
      assert.equal(narrow, column, 'a narrow or portrait page is one column');
      // A narrow column starts with the description folded away.
      assert.equal(await page.isVisible('#OpisMemo'), !narrow);
      const views = [[1], [2], [3], [3, 'graph'], [4], [4, 'graph'], [5], [5, 'graph'], [6], [6, 'graph'],
        [7], [7, 'graph'], [8], [8, 'lattice'], [9]];
      for (const [chapter, extra] of views) {
        await chooseChapter(page, chapter);
        if (extra === 'lattice') await page.click('#EKMGumb');
        if (extra === 'graph') await page.click('#GrafGumb');
        await rendered(page);
        const view = `chapter ${chapter}${extra ? ` ${extra}` : ''}`;
        assert.deepEqual(await unreachable(page), [], view);
        if (finger) assert.deepEqual(await fingerFaults(page), [], view);
        assert.deepEqual(await outsideTheWidth(page), [], view);
        assert.deepEqual(await overflowing(page), [], view);
        await screenshot(page, finger, `${name}-chapter${chapter}${extra ? `-${extra}` : ''}.png`);
        if (extra === 'lattice') await page.click('#NazajGumbKS');
        if (extra === 'graph') await page.click('#GrafGumb');
      }
      await eachDialog(page, async (dialog) => {
        await rendered(page);
        assert.deepEqual(await unreachable(page, DIALOG_TARGETS), [], dialog);
        if (finger) assert.deepEqual(await fingerFaults(page, DIALOG_TARGETS), [], dialog);
        assert.deepEqual(await outsideTheWidth(page), [], dialog);
        assert.deepEqual(await overflowing(page), [], dialog);
        await page.screenshot({ path: path.join(shots, `${name}-${dialog.replaceAll(' ', '-')}.png`) });
      });
      if (narrow) {
        // Unfolded by its button below the navigation bar (a graph in the
        // description unfolded it: folded again first).
        if (await page.isVisible('#OpisMemo')) await page.click('#OpisGumb');
        assert.equal(await page.isVisible('#OpisMemo'), false);
        await page.click('#OpisGumb');
        assert.equal(await page.isVisible('#OpisMemo'), true);
        assert.equal(await page.getAttribute('#OpisGumb', 'aria-expanded'), 'true');
        const [memo, navigator] = await Promise.all(['#OpisMemo', '#NavigatorPanel'].map((s) => page.locator(s).boundingBox()));
        assert.ok(memo.y >= navigator.y + navigator.height, 'the description lies below the navigation');
        assert.deepEqual(await unreachable(page), [], 'unfolded');
        if (finger) assert.deepEqual(await fingerFaults(page), [], 'unfolded');
        assert.deepEqual(await outsideTheWidth(page), [], 'unfolded');
        assert.deepEqual(await overflowing(page), [], 'unfolded');
      } else {
        assert.equal(await page.isVisible('#OpisGumb'), false);
      }
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  // A mouse plugged into a tablet: the targets go back to the desktop's sizes.
  test('the targets follow the pointer: large for a finger, the desktop\'s for a mouse', async () => {
    const { page, context, errors } = await open('http', { viewport: { width: 1024, height: 768 }, hasTouch: true });
    const cdp = await context.newCDPSession(page);
    const lookHeight = () => page.evaluate(() => document.getElementById('Izgled3DGumb').getBoundingClientRect().height);
    await chooseChapter(page, 2);
    assert.ok(await lookHeight() >= 44);
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: false });
    await cdp.send('Emulation.setEmitTouchEventsForMouse', { enabled: false });
    await page.waitForFunction(() => !matchMedia('(pointer: coarse)').matches);
    await page.waitForFunction(() => document.getElementById('Izgled3DGumb').getBoundingClientRect().height === 25);
    assert.equal(await page.isVisible('.stepper'), false);
    assert.equal((await state(page)).chapter, 2);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a pinch of two fingers zooms the page', async () => {
    const { name, narrow, ...phone } = SMALL_SCREENS[0];
    const { page, context, errors } = await open('http', phone);
    assert.doesNotMatch(await page.getAttribute('meta[name="viewport"]', 'content'), /user-scalable=no|maximum-scale/);
    const cdp = await context.newCDPSession(page);
    const box = await page.locator('#NalogaPanel').boundingBox();
    const cx = box.x + box.width / 2;
    const cy = box.y + box.height / 2;
    const fingers = (d) => [{ x: cx - d, y: cy, id: 0 }, { x: cx + d, y: cy, id: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
    for (let d = 30; d <= 150; d += 10) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(d) });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForFunction(() => visualViewport.scale > 1.2, null, { timeout: 5000 });
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('an installable page that works offline', () => {
  test('the manifest installs; after one visit a reload without network shows the working page', async () => {
    // A profile of its own: Chromium installs nothing from an incognito one.
    const profile = await mkdtemp(path.join(os.tmpdir(), 'partivo-profile-'));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath, viewport: { width: 1366, height: 768 }, args: ['--disable-gpu', '--no-first-run'],
    });
    after(() => rm(profile, { recursive: true, force: true }));
    const page = context.pages()[0] ?? await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(origins.http());
    await page.waitForFunction(() => globalThis.partivo !== undefined);
    const cdp = await context.newCDPSession(page);
    // Every file kept before the network goes.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => globalThis.partivo !== undefined);
    await chooseChapter(page, 4);
    await frames(page, 3);
    // Without network the page has every picture it shows.
    const broken = await page.evaluate(() => [...document.images].filter((i) => i.checkVisibility() && !i.naturalWidth).map((i) => i.src));
    assert.deepEqual(broken, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the keyboard and a screen reader, further', () => {
  test('description from its start, focus handed on, a title per chapter, a main landmark, a burst said once more', async () => {
    const { page, context, errors } = await open('http');
    await chooseChapter(page, 5);
    await page.focus('#OpisMemo');
    assert.deepEqual(await page.evaluate(() => { const m = document.getElementById('OpisMemo'); return [m.selectionStart, m.scrollTop]; }), [0, 0]);
    assert.equal(await page.title(), (await state(page)).title.trim());
    assert.equal(await page.locator('main #PrikazImage').count(), 1);
    // Forward at the last chapter, a lattice button: the focus stays on a control near it.
    await chooseChapter(page, 8);
    await page.focus('#NaprejGumb');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).chapter, 9);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'NazajGumb');
    await chooseChapter(page, 8);
    await page.focus('#EKMGumb');
    await page.keyboard.press('Enter');
    // The lattice shown: the display before the gone panel, where the arrows turn it.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'PrikazImage');
    // 15 clicks on an arrow in half a second: said at the first, and once at the end.
    await chooseChapter(page, 4);
    await page.waitForTimeout(700);  // the chapter's own announcement behind us
    await page.evaluate(() => {
      globalThis.said = 0;
      new MutationObserver(() => { globalThis.said += 1; })
        .observe(document.getElementById('PrikazOpis'), { childList: true, characterData: true, subtree: true });
    });
    for (let i = 0; i < 15; i += 1) await page.click('#OGMTemSpin .down');
    const last = (await state(page)).experiment.temperature;
    await page.waitForFunction(() => globalThis.said >= 2);
    assert.ok(await page.evaluate(() => globalThis.said) <= 3, 'a burst is not said click by click');
    assert.equal((await state(page)).experiment.temperature, last);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the gravity field, the choices, the volume in words', () => {
  test('the gravity field shows the gravity the model uses, and its stepper moves it', async () => {
    const { page, context, errors } = await open('http', { viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true });
    await chooseChapter(page, 7);
    const gravity = async () => (await state(page)).experiment.gravity;
    // Typed, then left: [typed, shown and used].
    const cases = [['99', 10], ['3.7', 4], ['1e9', 10], ['-5', 0], ['7', 7], ['', 0], ['3', 3]];
    for (const [typed, used] of cases) {
      await page.fill('#GravitacijaSpin', typed);
      await page.locator('#GravitacijaSpin').blur();
      assert.equal(await page.inputValue('#GravitacijaSpin'), String(used), `typed ${typed}`);
      assert.equal(await gravity(), used, `typed ${typed}`);
    }
    // A finger's stepper, large enough to hit, stops at the ends.
    const more = page.locator('#GravitacijaSpin ~ .stepper.more');
    const box = await more.boundingBox();
    assert.ok(box.width >= 44 && box.height >= 44, `stepper ${box.width}x${box.height}`);
    await more.tap();
    assert.equal(await gravity(), 4);
    for (let i = 0; i < 8; i += 1) await more.tap();
    assert.equal(await gravity(), 10);
    assert.equal(await page.inputValue('#GravitacijaSpin'), '10');
    await page.locator('#GravitacijaSpin ~ .stepper.less').tap();
    assert.equal(await gravity(), 9);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('arrows move through a radio group, one Tab stop; the volume says its share; the display its keys', async () => {
    const { page, context, errors } = await open('http');
    await chooseChapter(page, 2);
    const focused = () => page.evaluate(() => document.activeElement.id);
    const radios = page.locator('[role="radiogroup"]:visible [role="radio"]');
    const ids = await radios.evaluateAll((all) => all.map((r) => r.id));
    assert.ok(ids.length >= 3, `${ids.length} molecule buttons`);
    assert.deepEqual(await radios.evaluateAll((all) => all.map((r) => r.tabIndex)), ids.map((_, i) => (i === 0 ? 0 : -1)));
    await page.focus(`#${ids[0]}`);
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), ids[1]);
    assert.equal((await state(page)).molecule, 2);
    await page.keyboard.press('ArrowDown');
    assert.equal((await state(page)).molecule, 3);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');  // from the first to the last
    assert.equal(await focused(), ids.at(-1));
    assert.equal((await state(page)).molecule, ids.length);
    assert.equal(await page.getAttribute(`#${ids.at(-1)}`, 'tabindex'), '0');
    // The volume in words: its name and its share of the vessel.
    await chooseChapter(page, 5);
    await page.focus('#TlakVolumenSB');
    await page.keyboard.press('ArrowLeft');
    const volume = await page.evaluate(() => {
      const v = document.getElementById('TlakVolumenSB');
      return { text: v.getAttribute('aria-valuetext'), name: v.getAttribute('aria-label'), share: Math.round(100 * v.value / v.max) };
    });
    assert.equal(volume.text, `${volume.name} ${volume.share} %`);
    assert.ok(volume.share < 100);
    // The display's description ends with the keys that turn its model.
    const hint = await page.evaluate(() => document.getElementById('PrikazImage').getAttribute('aria-describedby')
      .split(' ').slice(1).map((id) => document.getElementById(id).textContent).join(' '));
    assert.match(hint, /Turn the model/);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('loading', () => {
  const cases = [['', 'en-GB', 'Loading'], ['', 'de-AT', 'Wird geladen'], ['?lang=fr', 'de', 'Chargement'],
    ['', 'xx', 'Loading'], ['?lang=sl', 'en', 'Nalaganje'], ['', 'es-ES', 'Cargando']];
  for (const [query, locale, word] of cases) {
    test(`a bar while the data unpacks, saying "${word}" (${query || locale})`, async () => {
      const context = await browser.newContext({ locale });
      const page = await context.newPage();
      // The data held back: the splash as it stands before the core runs.
      let release;
      const held = new Promise((done) => { release = done; });
      await page.route('**/partivo-data.js', async (route) => { await held; await route.continue(); });
      await page.goto(`${origins.http()}${query}`, { waitUntil: 'commit' });
      await page.waitForSelector('#Nalaganje');
      await page.waitForFunction((w) => document.getElementById('NalaganjeNapis').textContent === w, word);
      assert.equal(await page.evaluate(() => document.documentElement.lang), (query.split('=')[1] ?? locale).slice(0, 2) === 'xx' ? 'en' : (query.split('=')[1] ?? locale).slice(0, 2));
      assert.equal(await page.locator('#Nalaganje').getAttribute('aria-valuenow'), null);
      release();
      await page.waitForFunction(() => globalThis.partivo !== undefined);
      assert.equal(await page.evaluate(() => document.getElementById('Nalaganje').value), 0.95);
      assert.equal(await page.locator('#PrvaStran').isVisible(), false);
      await context.close();
    });
  }
});

describe('axe-core', () => {
  // The desktop width, the phone and the portrait tablet (one column, the
  // description unfolded too) and a 1280 x 800 screen at 200 % and 400 %.
  for (const screen of [{ name: '1366x768' }, ...SMALL_SCREENS]) {
    test(`no serious or critical violation on any chapter, its sub-views or dialogs: ${screen.name}`, async () => {
      const { name, narrow: column, ...options } = screen;
      const { page, context, errors } = await open('http', options);
      await page.addScriptTag({ path: path.join(here, 'node_modules/axe-core/axe.min.js') });
      const serious = async (where) => {
        const found = await page.evaluate(async () => (await globalThis.axe.run(document))
          .violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
        return found.map((v) => `${where}: ${v}`);
      };
      const narrow = await page.evaluate(() => document.getElementById('GlavnoOkno').classList.contains('narrow'));
      const found = [];
      for (const chapter of [1, 2, 3, 4, 5, 6, 7, 8, 9]) {
        await chooseChapter(page, chapter);
        found.push(...await serious(`chapter ${chapter}`));
        if (narrow) {
          await page.click('#OpisGumb');
          found.push(...await serious(`chapter ${chapter} with its description`));
          await page.click('#OpisGumb');
        }
      }
      await chooseChapter(page, 8);
      await page.click('#EKMGumb');
      found.push(...await serious('the lattice'));
      for (const chapter of [3, 4, 5, 6, 7]) {
        await chooseChapter(page, chapter);
        await page.click('#GrafGumb');
        found.push(...await serious(`chapter ${chapter}'s graph`));
        await page.click('#GrafGumb');
      }
      await page.click('#OProgramuGumb');
      found.push(...await serious('About'));
      await page.click('#OKButton');
      await chooseChapter(page, 1);
      await page.click('#TrdnineGumb');
      found.push(...await serious('a substance'));
      assert.deepEqual(found, []);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

// The display's pixels against a PNG of the renderer beside the page: the
// number of bytes that differ, or what differs in size.
async function differingFromPng(page, png) {
  return page.evaluate(async (source) => {
    const picture = new Image();
    picture.src = source;
    await picture.decode();
    const c = document.getElementById('PrikazImage');
    if (picture.width !== c.width || picture.height !== c.height) {
      return `size ${picture.width}x${picture.height}, the display ${c.width}x${c.height}`;
    }
    const scratch = new OffscreenCanvas(c.width, c.height).getContext('2d');
    scratch.drawImage(picture, 0, 0);
    const want = scratch.getImageData(0, 0, c.width, c.height).data;
    const got = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < got.length; i += 1) if (got[i] !== want[i]) n += 1;
    return n;
  }, `data:image/png;base64,${(await readFile(png)).toString('base64')}`);
}

describe('the address', () => {
  test('?chapter=5&lang=de opens chapter 5 in German; after Forward a reload stays in chapter 6', async () => {
    const { page, context, errors } = await openAt('?chapter=5&lang=de');
    let s = await state(page);
    assert.equal(s.chapter, 5);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    await page.click('#NaprejGumb');
    await page.waitForFunction(() => globalThis.partivo.state().chapter === 6);
    const url = new URL(page.url());
    assert.equal(url.searchParams.get('chapter'), '6');
    assert.equal(url.searchParams.get('lang'), 'de');
    await page.reload();
    await page.waitForFunction(() => globalThis.partivo !== undefined);
    s = await state(page);
    assert.equal(s.chapter, 6);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    // Chapter 2's molecule and chapter 8's lattice go into the address too.
    await chooseChapter(page, 2);
    await page.click('#EtanGumb');
    await page.waitForFunction(() => new URL(location.href).searchParams.get('molecule') === '3');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('opened from the folder (file://) the address follows too', async () => {
    const { page, context, errors } = await open('file', {}, {
      query: '?chapter=3', console: false, ready: () => globalThis.partivo?.state().chapter === 3,
    });
    await page.click('#NaprejGumb');
    await page.waitForFunction(() => new URL(location.href).searchParams.get('chapter') === '4');
    await page.reload();
    await page.waitForFunction(() => globalThis.partivo?.state().chapter === 4);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a learning platform\'s own parameters stay, and the page works in its frame', async () => {
    const { page, context, errors } = await open('http', {}, {
      query: 'guide/teachers-guide.html', console: false, ready: null,
    });
    await page.setContent(`<iframe id="lesson" width="1300" height="700"
      src="${origins.http()}?course=17&chapter=4"></iframe>`);
    const frame = page.frameLocator('#lesson');
    await frame.locator('#NaprejGumb').waitFor();
    const inner = page.frames().find((f) => f.url().includes('course=17'));
    await inner.waitForFunction(() => globalThis.partivo?.state().chapter === 4);
    await frame.locator('#NaprejGumb').click();
    await inner.waitForFunction(() => new URL(location.href).searchParams.get('chapter') === '5');
    assert.equal(new URL(inner.url()).searchParams.get('course'), '17');
    assert.equal(page.url(), `${origins.http()}guide/teachers-guide.html`, 'the top-level page moved');
    assert.deepEqual(errors, []);
    await context.close();
  });

  // A link with seed and do opens paused in the renderer's state, byte for byte.
  const LINKS = [
    { chapter: 4, seed: 42, do: 'steps:120' },
    { chapter: 5, seed: 42, do: 'steps:300,volume:500' },
    { chapter: 6, seed: 7, do: 'barrier,steps:150' },
    { chapter: 7, seed: 3, do: 'gravity:4,steps:60,down:2' },
    { chapter: 2, seed: 1, do: 'press:100:100,move:160:80,release', molecule: 2 },
  ];
  for (const link of LINKS) {
    test(`?chapter=${link.chapter}&seed=${link.seed}&do=${link.do} is the renderer's picture, paused`, async () => {
      const query = `?chapter=${link.chapter}${link.molecule ? `&molecule=${link.molecule}` : ''}` +
        `&seed=${link.seed}&do=${link.do}`;
      const { page, context, errors } = await openAt(query);
      const s = await state(page);
      assert.equal(s.chapter, link.chapter);
      assert.equal(s.paused, true);
      assert.equal(s.exact, true);
      const folder = await mkdtemp(path.join(os.tmpdir(), 'partivo-link-'));
      try {
        const png = path.join(folder, 'display.png');
        execFileSync(path.join(root, 'build/bin/partivo-render'), ['--screen', '1366x768',
          '--chapter', String(link.chapter), ...(link.molecule ? ['--molecule', String(link.molecule)] : []),
          '--seed', String(link.seed), '--do', link.do, '--quiet', '--png', png]);
        assert.equal(await differingFromPng(page, png), 0);
        // Paused, nothing moves: the clock is stopped, and its ticks make no step.
        assert.equal(s.timers, false);
        assert.equal(await page.evaluate(() => globalThis.partivo.tick(30)), 0);
        assert.equal(await differingFromPng(page, png), 0);
      } finally {
        await rm(folder, { recursive: true, force: true });
      }
      // The address keeps the state while it is shown.
      const url = new URL(page.url());
      assert.equal(url.searchParams.get('do'), link.do);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test('a malformed list is refused with a plain message, the chapter still opens', async () => {
    const { page, context, boxes: said } = await open('http', {}, {
      query: '?chapter=6&seed=5&do=steps:4,,barrier', boxes: true,
    });
    const s = await state(page);
    assert.equal(s.chapter, 6);
    assert.equal(s.exact, false);
    assert.equal(said.length, 1);
    assert.match(said[0], /do: action 2 is empty/);
    await context.close();
  });
});

describe('time in a lesson', () => {
  test('Pause stops the display, Step moves it once, the speed changes the steps a tick, Restart starts again', async () => {
    const { page, context, errors } = await openAt('?chapter=4');
    await page.waitForFunction(() => globalThis.partivo.state().steps > 10);
    await page.click('#PavzaGumb');
    let s = await state(page);
    assert.equal(s.paused, true);
    assert.equal(s.timers, false, 'the clock still runs while paused');
    assert.equal(await page.getAttribute('#PavzaGumb', 'aria-label'), 'Play');
    // Said a moment later: a burst of clicks on one view is said once.
    await page.waitForFunction(() => /^Paused\./.test(document.getElementById('PrikazOpis').textContent));
    const still = await displayPixels(page);
    assert.equal(await page.evaluate(() => globalThis.partivo.tick(20)), 0);
    assert.equal(await displayPixels(page), still);
    // Step: one step, drawn.
    await page.click('#KorakGumb');
    s = await state(page);
    assert.equal(s.paused, true);
    const stepped = await displayPixels(page);
    assert.notEqual(stepped, still);
    // The speed: steps a tick of the desktop's timers, a quarter to twice.
    for (const [index, per8] of [[0, 2], [1, 4], [2, 8], [3, 16]]) {
      await page.selectOption('#HitrostCombo', { index });
      await page.click('#PavzaGumb');  // Play
      const made = await page.evaluate(() => {
        let n = 0;
        for (let i = 0; i < 8; i += 1) n += globalThis.partivo.tick(1);
        return n;
      });
      await page.click('#PavzaGumb');  // Pause
      assert.ok(Math.abs(made - per8) <= 1, `speed ${index}: ${made} steps in 8 ticks`);
    }
    // The keys: P plays and pauses, "." steps.
    await page.focus('#PrikazImage');
    await page.keyboard.press('p');
    assert.equal((await state(page)).paused, false);
    await page.keyboard.press('p');
    assert.equal((await state(page)).paused, true);
    const before = (await state(page)).steps;
    await page.keyboard.press('.');
    assert.equal((await state(page)).steps, before + 1);
    // Restart: chapter 6's barrier removed, then the start again.
    await chooseChapter(page, 6);
    const start = (await state(page)).barrier;
    await page.click('#DifuzijaStenaGumb');
    assert.notEqual((await state(page)).barrier, start);
    await page.click('#ZnovaGumb');
    s = await state(page);
    assert.equal(s.barrier, start);
    assert.equal(await page.textContent('#DifuzijaStenaGumb'), start);
    assert.equal(s.paused, true, 'Restart keeps the clock as it was');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('with prefers-reduced-motion nothing moves until Play, and the page says why', async () => {
    const { page, context, errors } = await openAt('?chapter=5', { reducedMotion: 'reduce' });
    const s = await state(page);
    assert.equal(s.paused, true);
    assert.equal(s.timers, false);
    assert.equal(await page.isVisible('#PavzaRazlog'), true);
    assert.match(await page.textContent('#PavzaRazlog'), /less motion/);
    assert.equal(await page.evaluate(() => globalThis.partivo.tick(10)), 0);
    await page.click('#PavzaGumb');
    assert.equal((await state(page)).paused, false);
    assert.equal(await page.isVisible('#PavzaRazlog'), false);
    await page.waitForFunction(() => globalThis.partivo.state().steps > 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('F1 and Help open the teacher\'s guide, a page beside this one', async () => {
    const { page, context, errors } = await openAt('?chapter=3');
    const [guide] = await Promise.all([context.waitForEvent('page'), page.click('#PomocGumb')]);
    await guide.waitForLoadState();
    assert.match(await guide.title(), /guide for teachers/);
    assert.ok(await guide.locator('img').count() >= 5);
    const broken = await guide.evaluate(() => [...document.images].filter((i) => i.naturalWidth === 0).length);
    assert.equal(broken, 0);
    await guide.close();
    await page.focus('#PrikazImage');
    const [again] = await Promise.all([context.waitForEvent('page'), page.keyboard.press('F1')]);
    await again.waitForLoadState();
    assert.match(again.url(), /guide\/teachers-guide\.html$/);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
