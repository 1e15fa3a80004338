// Screenshots of the page in every language (not a test): chapters 1, 5 and 8
// at 800 x 600 and 1920 x 1080, into build-web/screenshots/languages/.
//   node tests/web/shots.mjs [lang...]
import { chromium } from 'playwright-core';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.PARTIVO_SITE ?? path.join(root, 'build-web/site');
const out = path.join(root, 'build-web/screenshots/languages');
await mkdir(out, { recursive: true });
const languages = process.argv.length > 2 ? process.argv.slice(2) : ['en', 'sl', 'de', 'es', 'fr'];
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--disable-gpu'] });
for (const [width, height] of [[800, 600], [1920, 1080]]) {
  for (const lang of languages) {
    const page = await browser.newPage({ viewport: { width, height } });
    page.on('pageerror', (e) => console.error(lang, e.message));
    page.on('console', (m) => { if (m.type() === 'error') console.error(lang, m.text()); });
    await page.goto(`${pathToFileURL(path.join(site, 'index.html')).href}?lang=${lang}`);
    await page.waitForFunction(() => globalThis.partivo !== undefined);
    for (const chapter of [1, 5, 8]) {
      await page.selectOption('#SekvencaCombo', String(chapter - 1));
      if (chapter === 5) await page.click('#GrafGumb');
      await page.waitForTimeout(chapter === 5 ? 1500 : 100);
      await page.screenshot({ path: path.join(out, `${lang}-${width}x${height}-chapter${chapter}.png`) });
    }
    await page.close();
  }
}
await browser.close();
