// SPDX-License-Identifier: MIT
// What the browser tests share: the golden key scripts as the page's keyboard
// knows them, serving the built site, waiting for the game in the page, and
// the live region's lines as the screen reader is given them.
'use strict';

const fs = require('fs');
const { chromium } = require('playwright-core');
const httpServer = require('http-server');

// Long enough for the credits, spoken line by line in real time by the voice.
const stepTimeout = 300000;

// The key names of the scripts, as the page's keyboard knows them.
const keyNames = {
  enter: 'Enter', space: ' ', escape: 'Escape', backspace: 'Backspace', up: 'ArrowUp', down: 'ArrowDown',
  left: 'ArrowLeft', right: 'ArrowRight', f1: 'F1', f2: 'F2', f4: 'F4', kp_enter: 'NumpadEnter',
  kp2: 'Numpad2', kp4: 'Numpad4', kp6: 'Numpad6', kp8: 'Numpad8', shift: 'Shift', tab: 'Tab',
};

// A key script: its seed, whether it starts from a saved game, and its
// batches of keys (each pressed at once, then the game is waited for).
function readScript(file) {
  const script = { seed: null, saved: false, batches: [] };
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const [verb, ...words] = line.split(/\s+/);
    if (verb === 'seed') script.seed = Number(words[0]);
    else if (verb === 'saved') script.saved = true;
    else if (verb === 'press') script.batches.push(words.map(w => keyNames[w] || w));
    else if (verb === 'type') script.batches.push([...line.slice(4).trim()]);
    else throw new Error(`${file}: the browser tests cannot play "${verb}" yet`);
  }
  return script;
}

async function serve(root) {
  const server = httpServer.createServer({ root, cache: -1, showDir: false, logFn: () => {} });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  return { server, address: `http://127.0.0.1:${server.server.address().port}/` };
}

async function gameState(page) {
  return page.evaluate(() => ({ waits: zestwickPage.keys.waits, waiting: zestwickPage.keys.waiting,
                                ended: zestwickPage.ended }));
}

// One of the player's files in the page's storage folder, as text, or null.
function readPageFile(page, name) {
  return page.evaluate(file => {
    try {
      return Module.FS.readFile(`/zestwick/data/${file}`, { encoding: 'utf8' });
    } catch (e) {
      return null;
    }
  }, name);
}

// The game's lines in the live region, as Chromium's accessibility tree has
// them: each of its paragraphs is a burst of lines, apart by line breaks.
async function liveRegionLines(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map(n => [n.nodeId, n]));
  const log = nodes.find(n => n.role && n.role.value === 'log');
  if (!log) throw new Error('the page has no live region (role "log") in its accessibility tree');
  const children = node => (node.childIds || []).map(id => byId.get(id)).filter(Boolean);
  const read = [];
  const collect = (node, line) => {
    const role = node.role && node.role.value;
    if (role === 'LineBreak') {
      read.push(line.splice(0).join(''));
    } else if (role === 'StaticText') {
      line.push(node.name ? node.name.value : '');
    } else {
      for (const child of children(node)) collect(child, line);
    }
  };
  for (const burst of children(log)) {
    const line = [];
    collect(burst, line);
    read.push(line.join(''));
  }
  return read;
}

// Until the game waits for a key it has not waited for before, with its
// lines in the live region, or has ended.
async function nextWait(page, waitsBefore) {
  try {
    await page.waitForFunction(before => zestwickPage.ended !== null ||
                                         (zestwickPage.keys.waiting && zestwickPage.keys.waits > before &&
                                          zestwickPage.lines.pending.length === 0),
                               waitsBefore, { timeout: stepTimeout, polling: 10 });
  } catch (e) {
    const last = ((await readPageFile(page, 'text output.txt')) || '').split('\n').slice(-4, -1);
    throw new Error(`the game did not wait for a key within ${stepTimeout / 1000} s; its last lines: ${last.join(' | ')}`);
  }
  return gameState(page);
}

// Starts the game from the focused start button (unless it has been
// started) and plays a script's keys; returns the game's state after the last.
async function playKeys(page, script, { started = false } = {}) {
  if (!started) await page.keyboard.press('Enter');
  let state = await nextWait(page, 0);
  for (const batch of script.batches) {
    if (state.ended !== null) throw new Error(`the game ended with status ${state.ended} before the script's last key`);
    for (const key of batch) await page.keyboard.press(key);
    state = await nextWait(page, state.waits);
  }
  return state;
}

// Serves the site, runs each case (name, and a function of the browser and
// the site's address that gives the faults found) in one Chromium started
// with `chromiumArgs`, prints "ok" or "FAIL" with the faults, and ends the
// process with 1 if any failed.
async function runCases(siteDir, cases, { after = () => {}, chromiumArgs = [] } = {}) {
  let failed = 0;
  try {
    const { server, address } = await serve(siteDir);
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: chromiumArgs });
    try {
      for (const [name, run] of cases) {
        let faults;
        try {
          faults = await run(browser, address);
        } catch (e) {
          faults = [e.message];
        }
        if (faults.length) failed += 1;
        console.log(faults.length ? `FAIL ${name}\n${faults.map(f => `  ${f}`).join('\n')}` : `ok   ${name}`);
      }
    } finally {
      await browser.close();
      server.close();
    }
  } catch (e) {
    console.error(e);
    failed += 1;
  } finally {
    after();
  }
  process.exit(failed ? 1 : 0);
}

module.exports = { stepTimeout, readScript, serve, gameState, readPageFile, liveRegionLines, nextWait, playKeys,
                   runCases };
