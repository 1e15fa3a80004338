// Figures of the page in Debian's Chromium, printed: the time to the first
// drawn frame over localhost, and the CPU the page uses while chapter 4
// animates at 1920 x 1080 (the main thread's busy time from the browser's own
// metrics, and the CPU of all of Chromium's processes).
//   node bench/web/page_bench.mjs SITE_FOLDER
import { createServer } from 'node:http';
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const site = path.resolve(process.argv[2] ?? 'build-web/site');
const seconds = 10;

const server = createServer(async (request, response) => {
  const name = new URL(request.url, 'http://x').pathname;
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

// Every process of this browser: the launched one and its children.
async function chromiumCpuTicks(rootPid) {
  const stats = {};
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const text = await readFile(`/proc/${entry}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats[entry] = { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) };
    } catch { /* gone */ }
  }
  const inTree = (pid) => {
    for (let p = pid; p && stats[p]; p = String(stats[p].ppid)) if (Number(p) === rootPid) return true;
    return false;
  };
  return Object.entries(stats).filter(([pid]) => inTree(pid)).reduce((sum, [, s]) => sum + s.ticks, 0);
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

const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
const page = await context.newPage();
await page.goto(url);
await page.waitForFunction(() => globalThis.partivo !== undefined);
await page.selectOption('#SekvencaCombo', '3');
await page.waitForTimeout(1000);
const cdp = await context.newCDPSession(page);
await cdp.send('Performance.enable');
const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
const rootPid = browser.process?.()?.pid ?? 0;
const hz = 100;  // the kernel's clock ticks per second (getconf CLK_TCK)
const m0 = await metric();
const c0 = rootPid ? await chromiumCpuTicks(rootPid) : 0;
const f0 = await page.evaluate(() => globalThis.partivo.frames());
const p0 = await page.evaluate(() => globalThis.partivo.timing());
const t0 = performance.now();
await page.waitForTimeout(seconds * 1000);
const m1 = await metric();
const c1 = rootPid ? await chromiumCpuTicks(rootPid) : 0;
const f1 = await page.evaluate(() => globalThis.partivo.frames());
const p1 = await page.evaluate(() => globalThis.partivo.timing());
const t1 = performance.now();
const wall = (t1 - t0) / 1000;

console.log('Partivo in Chromium (headless) at 1920x1080:');
console.log(`  first drawn frame after navigation start: median ${firstFrames[2].toFixed(0)} ms (of ${firstFrames.map((t) => t.toFixed(0)).join(', ')}; goal < 1000)`);
console.log(`  chapter 4 for ${seconds} s: page main thread busy ${((m1.TaskDuration - m0.TaskDuration) / wall).toFixed(3)} of one core, script ${((m1.ScriptDuration - m0.ScriptDuration) / wall).toFixed(3)}; ${((f1 - f0) / wall).toFixed(1)} frames/s`);
const share = (k) => ((p1[k] - p0[k]) / 1000 / wall).toFixed(3);
console.log(`    of which the core's steps ${share('steps')}, pixels to RGBA ${share('pixels')}, putImageData ${share('put')}`);
if (rootPid) console.log(`  all Chromium processes: ${((c1 - c0) / hz / wall).toFixed(3)} of one core`);
await browser.close();
server.close();
