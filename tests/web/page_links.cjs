// SPDX-License-Identifier: MIT
// What the game hands the browser, in Chromium, played in Spanish: the help
// page opens in a new tab in the language in effect, and the farewell's
// address is copied to the clipboard and linked in the page's notice (no tab
// opens for it), as the desktop's game names it in its transcript of the
// same keys.
//
//   node tests/web/page_links.cjs SITE_DIR GOLDEN_SAVE_PROGRAM
// (NODE_PATH names the node_modules of src/platform/web/package.json.)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { readScript, serve, playKeys } = require('./page_driver.cjs');

const [siteDir, goldenSave] = process.argv.slice(2);
if (!siteDir || !goldenSave) {
  console.error('usage: node tests/web/page_links.cjs SITE_DIR GOLDEN_SAVE_PROGRAM');
  process.exit(2);
}
const script = path.join(__dirname, 'help_and_farewell_es.keys');

// The address the desktop's farewell gives, from its transcript.
function desktopAddress() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zw-web-links-'));
  try {
    const transcript = path.join(scratch, 'transcript');
    execFileSync(goldenSave, [script, path.join(scratch, 'psave'), path.join(scratch, 'ends'), transcript],
                 { env: { ...process.env, LANGUAGE: 'es' } });
    const found = /https?:\/\/\S+/.exec(fs.readFileSync(transcript, 'utf8'));
    if (!found) throw new Error("the desktop's farewell names no address");
    return found[0];
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

async function main() {
  const address = desktopAddress();
  const { server, address: site } = await serve(siteDir);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
  const faults = [];
  try {
    const context = await browser.newContext({ locale: 'es-ES', permissions: ['clipboard-read', 'clipboard-write'] });
    // The tabs the page asks for, kept instead of opened.
    await context.addInitScript(() => {
      window.tabsOpened = [];
      window.open = (url, target, features) => {
        window.tabsOpened.push({ url: String(url), target, features });
        return null;
      };
    });
    const page = await context.newPage();
    await page.goto(`${site}?time-scale=0.01&voice=none&seed=7`);
    const state = await playKeys(page, readScript(script));
    if (state.ended === null) faults.push('the game did not end with the farewell');
    const tabs = await page.evaluate(() => window.tabsOpened);
    const opened = tabs.map(t => new URL(t.url, site).href);
    const expected = [new URL('help/help.es.html', site).href];
    if (JSON.stringify(opened) !== JSON.stringify(expected))
      faults.push(`tabs opened: ${JSON.stringify(opened)}, not ${JSON.stringify(expected)}`);
    if (!tabs.every(t => t.target === '_blank' && /noopener/.test(t.features || '')))
      faults.push(`a tab was not opened apart from the game: ${JSON.stringify(tabs)}`);
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    if (copied !== address) faults.push(`the clipboard holds ${JSON.stringify(copied)}, not ${address}`);
    const link = await page.evaluate(() => (document.querySelector('#notice a') || {}).href);
    if (link !== address) faults.push(`the page's notice links to ${link}, not ${address}`);
    await context.close();
  } catch (e) {
    faults.push(e.message);
  } finally {
    await browser.close();
    server.close();
  }
  const name = 'the help page in Spanish opens in a new tab; the farewell\'s address is copied and linked';
  console.log(faults.length ? `FAIL ${name}\n${faults.map(f => `  ${f}`).join('\n')}` : `ok   ${name}`);
  process.exit(faults.length ? 1 : 0);
}

main().catch(e => {
  console.error(e);
  process.exit(1);
});
