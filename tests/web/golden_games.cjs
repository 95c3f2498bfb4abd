// SPDX-License-Identifier: MIT
// The golden games played in the browser build, in Chromium: each key script
// (tests/golden/*.keys, and tests/golden/es/ in Spanish) is played with its
// seed on the served site, its keys pressed as real key events whenever the
// game waits for one, and what the player heard must be the golden's lines,
// in order: the transcript the game wrote into the browser's storage, and the
// lines the live region gave the screen reader, read from Chromium's
// accessibility tree. The page is opened without its voice, as a screen
// reader user plays, and every line goes to the live region; but the game
// that chooses among the voices is played with the page's voice (espeak-ng),
// every line spoken by it must reach the audio graph, and only the lines said
// with self-voicing off reach the live region.
//
// The game's save must be the desktop's for the same game, byte for byte,
// and the save and the transcript must still be there when the page is
// opened again.
//
//   node tests/web/golden_games.cjs SITE_DIR GOLDEN_SAVE_PROGRAM [GAME...]
// (NODE_PATH names the node_modules of src/platform/web/package.json.)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { stepTimeout, readScript, serve, playKeys, liveRegionLines } = require('./page_driver.cjs');

const [siteDir, goldenSave, ...only] = process.argv.slice(2);
if (!siteDir || !goldenSave) {
  console.error('usage: node tests/web/golden_games.cjs SITE_DIR GOLDEN_SAVE_PROGRAM [GAME...]');
  process.exit(2);
}
const goldenDir = path.join(__dirname, '..', 'golden');
// A game's fixed waits last a hundredth as long, as the window tests shorten them.
const timeScale = 0.01;

// ---- the key scripts ----------------------------------------------------------

// The lines the screen reader was given in the golden record, as its braille
// display shows them (a line said otherwise is followed by its "braille:"),
// and how many lines the voice spoke.
function heardLines(file) {
  const all = fs.readFileSync(file, 'utf8').split('\n');
  const text = l => l.slice(l.indexOf(': ') + 2);
  const read = [];
  all.forEach((l, i) => {
    if (!l.startsWith('screen reader: ')) return;
    const next = all[i + 1] || '';
    read.push(next.startsWith('braille: ') ? text(next) : text(l));
  });
  return { read, spoken: all.filter(l => l.startsWith('say: ')).length };
}

// The games played with the page's voice: they choose among its voices.
const withVoice = new Set(['options_help_and_credits']);

// A screen reader gets a line with its white space collapsed and trimmed.
const asRead = line => line.replace(/\s+/g, ' ').trim();

// ---- the browser ------------------------------------------------------------------

async function play(browser, address, folder, name, locale, voice) {
  const script = readScript(path.join(folder, `${name}.keys`));
  const context = await browser.newContext({ locale });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', e => problems.push(`page error: ${e.message}`));
  // The page offers no voice: every line goes to the live region.
  const query = new URLSearchParams({ 'time-scale': String(timeScale) });
  if (!voice) query.set('voice', 'none');
  if (script.seed !== null) query.set('seed', String(script.seed));
  await page.goto(`${address}?${query}`);
  // The desktop's saves of this game: the one it starts from, the one it ends with.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zw-web-'));
  const startsFrom = path.join(scratch, 'psave'), endsWith = path.join(scratch, 'ends-with');
  const desktopTranscript = path.join(scratch, 'transcript');
  const language = locale.startsWith('en') ? '' : locale.slice(0, 2);
  execFileSync(goldenSave, [path.join(folder, `${name}.keys`), startsFrom, endsWith, desktopTranscript],
               { env: { ...process.env, LANGUAGE: language } });
  const desktopEnd = fs.existsSync(endsWith) ? fs.readFileSync(endsWith) : null;
  const desktopLines = fs.existsSync(desktopTranscript)
    ? fs.readFileSync(desktopTranscript, 'utf8').split('\n').slice(0, -1) : [];
  if (script.saved) {
    await page.setInputFiles('#load-save', startsFrom);
    await page.waitForFunction(() => document.getElementById('notice').textContent.includes('psave'));
  }
  fs.rmSync(scratch, { recursive: true });
  // The start button has the focus; a key press starts the game.
  try {
    await playKeys(page, script);
  } catch (e) {
    problems.push(e.message);
  }
  const transcript = await page.evaluate(() => {
    try {
      return Module.FS.readFile('/zestwick/data/text output.txt', { encoding: 'utf8' });
    } catch (e) {
      return '';
    }
  });
  const heard = transcript.split('\n').slice(0, -1);
  const region = await liveRegionLines(page);
  const spoken = await page.evaluate(() => zestwickPage.voice.linesHeard);

  // The browser's save is the desktop's, byte for byte; it and the
  // transcript are still there when the page is opened again.
  const files = () => page.evaluate(() => {
    const read = name => {
      try {
        return Array.from(Module.FS.readFile(`/zestwick/data/${name}`));
      } catch (e) {
        return null;
      }
    };
    return { save: read('psave'), transcript: read('text output.txt'), errors: read('Errors.log') };
  });
  const written = await files();
  const browserEnd = written.save && Buffer.from(written.save);
  if (desktopEnd && (!browserEnd || !browserEnd.equals(desktopEnd)))
    problems.push(`the browser's save (${browserEnd ? browserEnd.length : 'no'} bytes) is not the desktop's ` +
                  `(${desktopEnd.length} bytes); the error log: ` +
                  `${written.errors ? Buffer.from(written.errors).toString() : 'none'}`);
  await page.waitForFunction(() => !zestwickPage.storage.busy, null, { timeout: stepTimeout });
  await page.reload();
  await page.waitForFunction(() => zestwickPage.storage.loaded, null, { timeout: stepTimeout });
  const kept = await files();
  if (JSON.stringify(kept) !== JSON.stringify(written))
    problems.push('the save or the transcript is not the same when the page is opened again');
  await context.close();
  return { heard, region, spoken, problems, desktopLines };
}

// The first difference between two lists of lines, with a little before it.
function difference(expected, actual) {
  let i = 0;
  while (i < expected.length && i < actual.length && expected[i] === actual[i]) ++i;
  if (i === expected.length && i === actual.length) return null;
  const show = (lines, from) => lines.slice(Math.max(0, from - 2), from + 3).map(l => `    ${l}`).join('\n');
  return `line ${i + 1} differs (${expected.length} lines expected, ${actual.length} given)\n` +
         `  expected:\n${show(expected, i)}\n  given:\n${show(actual, i)}`;
}

async function main() {
  const games = [];
  const listed = folder => fs.readdirSync(folder).filter(f => f.endsWith('.keys')).sort().map(f => f.slice(0, -5));
  for (const name of listed(goldenDir)) games.push({ folder: goldenDir, name, locale: 'en-US' });
  for (const name of listed(path.join(goldenDir, 'es')))
    games.push({ folder: path.join(goldenDir, 'es'), name, locale: 'es-ES', label: `es/${name}` });
  const chosen = games.filter(g => only.length === 0 || only.includes(g.label || g.name));

  const { server, address } = await serve(siteDir);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
  let failed = 0;
  try {
    for (const game of chosen) {
      const label = game.label || game.name;
      const started = Date.now();
      const expected = heardLines(path.join(game.folder, `${game.name}.txt`));
      const voice = withVoice.has(label);
      const { heard, region, spoken, problems, desktopLines } =
        await play(browser, address, game.folder, game.name, game.locale, voice);
      const faults = [...problems];
      // The transcripts and the live region hold the written lines, as the
      // desktop's transcript of the same script does.
      if (desktopLines.length === 0) faults.push('the desktop game wrote no transcript');
      const inTranscript = difference(desktopLines, heard);
      if (inTranscript) faults.push(`the transcript: ${inTranscript}`);
      const inRegion = difference((voice ? expected.read : desktopLines).map(asRead), region);
      if (inRegion) faults.push(`the live region: ${inRegion}`);
      if (spoken !== (voice ? expected.spoken : 0))
        faults.push(`the voice played ${spoken} lines, not ${voice ? expected.spoken : 0}`);
      const seconds = ((Date.now() - started) / 1000).toFixed(1);
      if (faults.length === 0) {
        console.log(`ok   ${label}: ${heard.length} lines` +
                    `${voice ? `, ${expected.spoken} spoken by the voice` : ''} (${seconds} s)`);
      } else {
        failed += 1;
        console.log(`FAIL ${label} (${seconds} s)\n${faults.map(f => `  ${f}`).join('\n')}`);
      }
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`${chosen.length - failed} of ${chosen.length} golden games played alike in the browser`);
  process.exit(failed === 0 && chosen.length > 0 ? 0 : 1);
}

main().catch(e => {
  console.error(e);
  process.exit(1);
});
