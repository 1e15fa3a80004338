// Figures of the page in Debian's Chromium, printed: the time to the first
// drawn frame over localhost, and the CPU the page uses while chapter 4
// animates at 1920 x 1080: the main thread's busy time from the browser's own
// metrics, and the CPU of Chromium's processes by kind. The tab's figure
// beside the desktop program's process CPU is its renderer's and the GPU
// process's together: the renderer runs the script, draws and composites the
// page, the GPU process puts the frames on the screen (in software here, as
// the desktop program's X drawing is); the browser process only routes input
// and the frame clock, and is shown apart. Beside it the floors: a canvas of
// the display's size with one small square changed on each tick of a 30 ms
// timer (the page's clock), and on every animation frame (what a clock on
// requestAnimationFrame could not go below): what Chromium spends on an
// animated canvas before the page does anything.
//   node bench/web/page_bench.mjs SITE_FOLDER
import { createServer } from 'node:http';
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const site = path.resolve(process.argv[2] ?? 'build-web/site');
const seconds = 10;

// A canvas animated at the least cost: the page's floor. With ?clock=timer
// one small square is put every 30 ms, as the page's clock draws; with
// ?clock=frame on every animation frame, what a requestAnimationFrame clock
// could not go below.
const floorHtml = `<!doctype html><body style="margin:0"><canvas id="c"></canvas><script>
const query = new URLSearchParams(location.search);
const [width, height] = query.get('size').split('x').map(Number);
const canvas = document.getElementById('c');
Object.assign(canvas, { width, height });
const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
const square = new ImageData(8, 8);
square.data.fill(255);
let frames = 0;
function put() {
  frames += 1;
  context.putImageData(square, (frames * 7) % (width - 8), (frames * 3) % (height - 8));
}
if (query.get('clock') === 'timer') {
  setInterval(put, 30);
} else {
  const frame = () => {
    requestAnimationFrame(frame);
    put();
  };
  requestAnimationFrame(frame);
}
globalThis.partivo = { frames: () => frames, timing: () => ({ steps: 0, pixels: 0, put: 0 }) };
</script>`;

const server = createServer(async (request, response) => {
  const name = new URL(request.url, 'http://x').pathname;
  if (name === '/floor.html') {
    response.writeHead(200, { 'Content-Type': 'text/html' }).end(floorHtml);
    return;
  }
  try {
    const body = await readFile(path.join(site, name === '/' ? 'index.html' : name));
    response.writeHead(200, { 'Content-Type': name.endsWith('.js') ? 'text/javascript' : name.endsWith('.png') ? 'image/png' : 'text/html' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});

// The CPU ticks of Chromium's processes (those started below this script),
// by kind: renderer, gpu-process, utility ..., and browser for the first.
async function chromiumCpuTicks() {
  const stats = {};
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const text = await readFile(`/proc/${entry}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      const command = await readFile(`/proc/${entry}/cmdline`, 'utf8');
      const kind = /--type=([a-z-]+)/.exec(command)?.[1] ?? (/chrom/.test(command) ? 'browser' : 'other');
      stats[entry] = { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]), kind };
    } catch { /* gone */ }
  }
  const inTree = (pid) => {
    for (let p = stats[pid].ppid; p && stats[p]; p = stats[p].ppid) if (p === process.pid) return true;
    return stats[pid].ppid === process.pid;
  };
  const byKind = {};
  for (const [pid, s] of Object.entries(stats)) {
    if (Number(pid) !== process.pid && inTree(pid)) byKind[s.kind] = (byKind[s.kind] ?? 0) + s.ticks;
  }
  return byKind;
}

const firstFrames = [];
for (let i = 0; i < 5; i += 1) {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('partivo-first-frame').length > 0);
  firstFrames.push(await page.evaluate(() => performance.getEntriesByName('partivo-first-frame')[0].startTime));
  await context.close();
}
firstFrames.sort((a, b) => a - b);

// The CPU of a page while it animates: the main thread's busy time and
// script time from the browser's metrics, the page's own timing, and the
// processes' CPU by kind, over `seconds`.
async function measure(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const hz = 100;  // the kernel's clock ticks per second (getconf CLK_TCK)
  const sample = async () => ({ metrics: await metric(), cpu: await chromiumCpuTicks(), time: performance.now(),
    frames: await page.evaluate(() => globalThis.partivo.frames()),
    timing: await page.evaluate(() => globalThis.partivo.timing()) });
  const a = await sample();
  await page.waitForTimeout(seconds * 1000);
  const b = await sample();
  const wall = (b.time - a.time) / 1000;
  const cores = (kind) => ((b.cpu[kind] ?? 0) - (a.cpu[kind] ?? 0)) / hz / wall;
  return {
    main: (b.metrics.TaskDuration - a.metrics.TaskDuration) / wall,
    script: (b.metrics.ScriptDuration - a.metrics.ScriptDuration) / wall,
    fps: (b.frames - a.frames) / wall,
    share: (k) => ((b.timing[k] - a.timing[k]) / 1000 / wall).toFixed(3),
    tab: cores('renderer') + cores('gpu-process'),
    kinds: Object.keys(b.cpu).sort().map((k) => `${k} ${cores(k).toFixed(3)}`).join(', '),
  };
}

// Chapter 4 in a fresh tab.
async function chapter4() {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => globalThis.partivo !== undefined);
  await page.selectOption('[data-role="ChapterList"]', '3');
  await page.waitForTimeout(1000);
  const size = await page.evaluate(() => { const c = document.querySelector('[data-role="Display"]'); return `${c.width}x${c.height}`; });
  const figures = { ...await measure(page), size };
  await context.close();
  return figures;
}

// The floors: what Chromium itself spends on a canvas of the display's size
// changed in one small square a tick, as the page's canvas is set up.
async function floor(clock, size) {
  const floorContext = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
  const floorPage = await floorContext.newPage();
  await floorPage.goto(`${url}floor.html?size=${size}&clock=${clock}`);
  await floorPage.waitForTimeout(1000);
  const figures = await measure(floorPage);
  await floorContext.close();
  return figures;
}

// The runs taken in turn, so that a busy moment of the machine spreads over
// all three figures; each figure as min / median / max of its runs.
const runs = Number(process.env.PARTIVO_RUNS ?? 3);
const pages = [];
const timerFloors = [];
const frameFloors = [];
for (let run = 0; run < runs; run += 1) {
  pages.push(await chapter4());
  timerFloors.push(await floor('timer', pages[0].size));
  frameFloors.push(await floor('frame', pages[0].size));
}
const spread = (list) => {
  const sorted = list.map((f) => f.main).sort((a, b) => a - b);
  return `${sorted[0].toFixed(3)} / ${sorted[Math.floor((sorted.length - 1) / 2)].toFixed(3)} / ${sorted.at(-1).toFixed(3)}`;
};
const p = [...pages].sort((a, b) => a.main - b.main)[Math.floor((pages.length - 1) / 2)];

console.log('Partivo in Chromium (headless) at 1920x1080:');
console.log(`  first drawn frame after navigation start: median ${firstFrames[2].toFixed(0)} ms (of ${firstFrames.map((t) => t.toFixed(0)).join(', ')}; goal < 1000)`);
console.log(`  chapter 4, main thread busy (of one core, ${runs} runs of ${seconds} s, min / median / max): ${spread(pages)}`);
console.log(`    the median run: script ${p.script.toFixed(3)}, of which the core's steps ${p.share('steps')}, ` +
  `pixels to RGBA ${p.share('pixels')}, putImageData ${p.share('put')}; ${p.fps.toFixed(1)} frames/s`);
console.log(`    the tab (renderer and GPU process): ${p.tab.toFixed(3)} of one core (${p.kinds})`);
for (const [clock, floors] of [['a 30 ms timer', timerFloors], ['every animation frame', frameFloors]]) {
  const f = [...floors].sort((a, b) => a.main - b.main)[Math.floor((floors.length - 1) / 2)];
  console.log(`  floor, a ${p.size} canvas with one 8x8 square changed on ${clock}: main thread ${spread(floors)}; ` +
    `the median run's tab ${f.tab.toFixed(3)} of one core, ${f.fps.toFixed(1)} frames/s`);
}
await browser.close();
server.close();
