// SPDX-License-Identifier: MIT
// The page and the player's screen reader, in Chromium:
// - before the start, only Enter, Space, a click or a tap on a start button
//   starts the game; every other key reaches the browser and the reader
//   unprevented (Control alone is the reader's "stop talking");
// - the game's region is a named application with the focus after the
//   start, also when the focus moved while the game loaded, and again when
//   the page gets the focus back; Tab and Space stay in the game;
// - the farewell's lines are all in the live region before the page links
//   the address, and no tab opens;
// - a browser whose sound stays suspended is said once, in the notice and
//   the live region, and the player can go on with the screen reader;
// - "Play with your screen reader" plays without the game's voice, every
//   line in the live region, and is remembered when the page is opened again;
// - a burst of lines reaches the live region as one paragraph, in the game's
//   order, and paragraphs come far enough apart that Chromium never hands
//   the reader two of them at once (it gives those in an order of its own).
//
//   node tests/web/page_reader.cjs SITE_DIR
// (NODE_PATH names the node_modules of src/platform/web/package.json.)
'use strict';

const { stepTimeout, readPageFile, liveRegionLines, nextWait, gameState, runCases } = require('./page_driver.cjs');

const siteDir = process.argv[2];
if (!siteDir) {
  console.error('usage: node tests/web/page_reader.cjs SITE_DIR');
  process.exit(2);
}

async function openPage(browser, address, query, { init, contextOptions = {} } = {}) {
  const context = await browser.newContext({ locale: 'en-US', ...contextOptions });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const faults = [];
  page.on('pageerror', e => faults.push(`page error: ${e.message}`));
  await page.goto(`${address}?${query}`);
  return { context, page, faults };
}

const activeId = page => page.evaluate(() => document.activeElement && document.activeElement.id);
const transcript = async page => ((await readPageFile(page, 'text output.txt')) || '').split('\n').slice(0, -1);
// The live region's lines: each paragraph is a burst of lines apart by line breaks.
const regionLines = page => page.evaluate(() => [...document.getElementById('lines').children].flatMap(burst => {
  const read = [''];
  for (const node of burst.childNodes) {
    if (node.nodeName === 'BR') read.push('');
    else read[read.length - 1] += node.textContent;
  }
  return read;
}));
const notices = page => page.evaluate(() => [...document.querySelectorAll('#notice p')].map(p => p.textContent));
const started = page => page.evaluate(() => document.getElementById('start').hidden);

// Presses a key once the game waits and waits until it waits again.
async function press(page, key, timeout = stepTimeout) {
  const { waits } = await gameState(page);
  await page.keyboard.press(key);
  await page.waitForFunction(before => zestwickPage.ended !== null ||
                                       (zestwickPage.keys.waiting && zestwickPage.keys.waits > before &&
                                        zestwickPage.lines.pending.length === 0),
                             waits, { timeout, polling: 10 });
  return gameState(page);
}

// ---- the start ------------------------------------------------------------------------------

// Keys the page must leave to the browser and the screen reader.
const notStarting = ['Control', 'Alt', 'Meta', 'Shift', 'F5', 'F6', 'F7', 'F12', 'Escape', 'ArrowDown', 'ArrowUp',
                     'ArrowLeft', 'ArrowRight', 'Insert', 'a', 'Tab'];

// Each key is seen by the window after the page's own handlers.
function recordKeys() {
  window.keysSeen = [];
  window.addEventListener('keydown', e => window.keysSeen.push({ key: e.key, prevented: e.defaultPrevented }));
}

async function otherKeysDoNotStart(browser, address) {
  const { context, page, faults } = await openPage(browser, address, 'time-scale=0.01&voice=none&seed=4',
                                                   { init: recordKeys });
  for (const button of ['start-button', 'reader-button']) {
    for (const key of notStarting) {
      await page.focus(`#${button}`);
      await page.evaluate(() => { window.keysSeen = []; });
      await page.keyboard.press(key);
      const seen = await page.evaluate(() => window.keysSeen);
      if (await started(page)) faults.push(`${key} on ${button} started the game`);
      if (seen.length !== 1 || seen[0].key !== key) faults.push(`${key} on ${button} did not reach the browser`);
      else if (seen[0].prevented) faults.push(`${key} on ${button} was kept from the browser`);
    }
  }
  await context.close();
  return faults;
}

// How each starts the game from the button, and which button.
const starters = [
  ['Enter', 'start-button', page => page.keyboard.press('Enter')],
  ['Space', 'reader-button', page => page.keyboard.press(' ')],
  ['a click', 'start-button', page => page.click('#start-button')],
  ['a tap', 'reader-button', page => page.tap('#reader-button')],
];

async function buttonsStart(browser, address) {
  const faults = [];
  for (const [how, button, act] of starters) {
    const { context, page, faults: own } = await openPage(browser, address, 'time-scale=0.01&voice=none&seed=4',
                                                          { contextOptions: { hasTouch: true } });
    await page.focus(`#${button}`);
    await act(page);
    const state = await nextWait(page, 0);
    if (state.ended !== null || state.waits < 1) own.push('the game did not wait for a key');
    if ((await activeId(page)) !== 'game') own.push(`the focus is on ${await activeId(page)}, not the game`);
    faults.push(...own.map(f => `${how} on ${button}: ${f}`));
    await context.close();
  }
  return faults;
}

// ---- the game's region and its focus ---------------------------------------------------------------

// The game's region as Chromium's accessibility tree gives it to the reader.
async function regionAsRead(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const region = nodes.find(n => n.role && n.role.value === 'application');
  if (!region) return null;
  const property = name => (region.properties || []).find(p => p.name === name);
  return { name: region.name && region.name.value, focusable: !!(property('focusable') || {}).value?.value };
}

async function gameKeepsTheFocus(browser, address) {
  const { context, page, faults } = await openPage(browser, address, 'time-scale=0.01&voice=none&seed=4');
  const downloads = [];
  page.on('download', d => downloads.push(d.suggestedFilename()));
  // What to press if the reader stays in browse mode, for each reader, in both languages.
  const keyLines = await page.evaluate(() => ({ shown: document.getElementById('reader-keys').textContent,
                                                en: pageTexts.en.readerKeys, es: pageTexts.es.readerKeys }));
  if (keyLines.shown !== keyLines.en) faults.push(`the page shows "${keyLines.shown}" beside its buttons`);
  for (const [language, line] of [['en', keyLines.en], ['es', keyLines.es]])
    for (const keys of ['NVDA Insert+', 'JAWS Insert+Z', 'VoiceOver', 'Orca Orca+A'])
      if (!line.includes(keys)) faults.push(`the ${language} line of the reader's keys names no "${keys}"`);
  // The focus moves while the game loads: the game has it when it starts.
  await page.evaluate(() => {
    document.getElementById('start-button').click();
    document.getElementById('download-save').focus();
  });
  let state = await nextWait(page, 0);
  const read = await regionAsRead(page);
  if (!read || read.name !== 'Zestwick' || !read.focusable)
    faults.push(`the game's region is read as ${JSON.stringify(read)}, not a focusable application named Zestwick`);
  if ((await activeId(page)) !== 'game') faults.push(`after the start the focus is on ${await activeId(page)}`);
  // The focus elsewhere, the window left and come back to.
  await page.focus('#download-transcript');
  await page.evaluate(() => {
    window.dispatchEvent(new FocusEvent('blur'));
    window.dispatchEvent(new FocusEvent('focus'));
  });
  try {
    await page.waitForFunction(() => document.activeElement.id === 'game', null, { timeout: 10000, polling: 10 });
  } catch (e) {
    faults.push(`when the window got the focus back it stayed on ${await activeId(page)}`);
    await page.focus('#game');
  }
  // Tab and Space are the game's: Tab ends the title, Space chooses in the start menu.
  let before = (await transcript(page)).length;
  state = await press(page, 'Tab');
  if ((await activeId(page)) !== 'game') faults.push(`Tab moved the focus to ${await activeId(page)}`);
  const afterTab = (await transcript(page)).slice(before);
  if (!afterTab.includes('Please choose an option.')) faults.push(`Tab at the title said: ${afterTab.join(' | ')}`);
  before = (await transcript(page)).length;
  try {
    state = await press(page, ' ', 60000);
    if ((await transcript(page)).length === before) faults.push('Space in the start menu said nothing');
  } catch (e) {
    faults.push('the game did not take the Space after Tab');
  }
  if (downloads.length) faults.push(`Tab and Space downloaded ${downloads.join(', ')}`);
  if ((await notices(page)).length) faults.push(`Tab and Space gave the notices ${(await notices(page)).join(' | ')}`);
  if (state.ended !== null) faults.push('the game ended');
  await context.close();
  return faults;
}

// ---- the farewell ------------------------------------------------------------------------------------

async function farewellIsHeardFirst(browser, address) {
  const { context, page, faults } = await openPage(browser, address, 'time-scale=0.01&voice=none&seed=7',
                                                   { init: recordPage });
  const tabs = [];
  context.on('page', p => tabs.push(p.url()));
  await page.keyboard.press('Enter');
  await nextWait(page, 0);
  await press(page, ' ');
  // F4 in the start menu says goodbye.
  await page.keyboard.press('F4');
  await page.waitForFunction(() => zestwickPage.ended !== null, null, { timeout: stepTimeout, polling: 10 });
  const happened = await page.evaluate(() => window.happened);
  const index = prefix => happened.findIndex(h => h.startsWith(prefix));
  const farewell = ['line Thank you for playing!', 'line The address to our website has been copied',
                    'line See you next time.'];
  const at = farewell.map(index);
  if (at.some(i => i < 0) || at.some((i, n) => n > 0 && i < at[n - 1]))
    faults.push(`the farewell's lines did not reach the live region in order: ${happened.slice(-6).join(' | ')}`);
  const link = happened.findIndex(h => h.startsWith('notice Visit our website:'));
  if (link < 0) faults.push('the notice never linked the address');
  else if (link < at[at.length - 1]) faults.push(`the address was linked before the last line: ${happened.join(' | ')}`);
  const linked = await page.evaluate(() => (document.querySelector('#notice a') || {}).href);
  if (!/^https?:\/\//.test(linked || '')) faults.push(`the notice links to ${linked}`);
  const opened = happened.filter(h => h.startsWith('tab '));
  if (opened.length || tabs.length) faults.push(`tabs opened: ${[...opened, ...tabs].join(', ')}`);
  if ((await activeId(page)) !== 'game') faults.push(`at the end the focus is on ${await activeId(page)}`);
  await context.close();
  return faults;
}

// ---- no sound ----------------------------------------------------------------------------------------

// Web Audio as Firefox has it without a sound device: started, it stays suspended.
function suspendedAudio() {
  const Playing = window.AudioContext;
  window.AudioContext = class extends Playing {
    constructor(options) {
      super(options);
      super.suspend();
    }
    resume() { return new Promise(() => {}); }
  };
}

async function silenceIsSaid(browser, address) {
  const { context, page, faults } = await openPage(browser, address, 'time-scale=0.01&seed=7', { init: suspendedAudio });
  const silent = await page.evaluate(() => pageTexts.en.silent);
  await page.keyboard.press('Enter');
  try {
    await page.waitForSelector('#notice button', { timeout: stepTimeout });
  } catch (e) {
    faults.push(`no offer to go on with the screen reader; the notices: ${(await notices(page)).join(' | ')}`);
    await context.close();
    return faults;
  }
  await page.click('#notice button');
  const heardBefore = await page.evaluate(() => zestwickPage.voice.linesHeard);
  // The title, then the start menu, read by the screen reader.
  let state = await nextWait(page, 0);
  const before = (await transcript(page)).length;
  state = await press(page, ' ');
  const said = (await transcript(page)).slice(before);
  const region = await regionLines(page);
  if (said.length === 0 || JSON.stringify(region.slice(-said.length)) !== JSON.stringify(said))
    faults.push(`the start menu's lines ${said.join(' | ')} are not the live region's last: ${region.slice(-4).join(' | ')}`);
  const heard = await page.evaluate(() => zestwickPage.voice.linesHeard);
  if (heard !== heardBefore) faults.push(`the voice played ${heard - heardBefore} lines after the offer was taken`);
  const told = (await notices(page)).filter(n => n.trim() === silent).length;
  if (told !== 1) faults.push(`the notice said the silence ${told} times`);
  if (region.filter(line => line === silent).length !== 1) faults.push('the live region did not say the silence once');
  if ((await activeId(page)) !== 'game') faults.push(`after the offer the focus is on ${await activeId(page)}`);
  if (state.ended !== null) faults.push('the game ended');
  await context.close();
  return faults;
}

// ---- playing with the screen reader ---------------------------------------------------------------------

// Starts from the button that has the focus; what was heard until the title waits.
async function startFromFocus(page) {
  const focused = await activeId(page);
  await page.keyboard.press('Enter');
  await nextWait(page, 0);
  const heard = await page.evaluate(() => zestwickPage.voice.linesHeard);
  return { focused, heard, region: await regionLines(page), written: await transcript(page) };
}

async function screenReaderIsRemembered(browser, address) {
  const { context, page, faults } = await openPage(browser, address, 'time-scale=0.01&seed=7');
  const runs = [];
  await page.focus('#reader-button');
  runs.push(['chosen', await startFromFocus(page)]);
  await page.reload();
  runs.push(['remembered', await startFromFocus(page)]);
  for (const [when, run] of runs) {
    if (run.focused !== 'reader-button') faults.push(`${when}: the focus was on ${run.focused}`);
    if (run.heard !== 0) faults.push(`${when}: the game's voice played ${run.heard} lines`);
    // Every line the game wrote since the page opened is in the live region.
    const written = run.written.slice(-run.region.length);
    if (run.region.length === 0 || JSON.stringify(written) !== JSON.stringify(run.region))
      faults.push(`${when}: the live region holds ${run.region.join(' | ')}`);
  }
  // The game's voice chosen again is heard, and remembered in turn.
  await page.reload();
  await page.click('#start-button');
  await nextWait(page, 0);
  if ((await page.evaluate(() => zestwickPage.voice.linesHeard)) === 0) faults.push('"Start Zestwick" had no voice');
  await page.reload();
  if ((await activeId(page)) !== 'start-button') faults.push(`the voice chosen, the focus is on ${await activeId(page)}`);
  await context.close();
  return faults;
}

// ---- lines in order ------------------------------------------------------------------------------------

// What the page does, in order: each change of the log (one callback of a
// MutationObserver gathers what one task changed) with the paragraphs it
// added and the log's lines after it; and, one entry each, every new line of
// the log, every notice and every tab the page asks for.
function recordPage() {
  window.logChanges = [];
  window.happened = [];
  window.open = url => {
    window.happened.push(`tab ${url}`);
    return null;
  };
  const linesOf = log => [...log.children].flatMap(burst => {
    const read = [''];
    for (const node of burst.childNodes) {
      if (node.nodeName === 'BR') read.push('');
      else read[read.length - 1] += node.textContent;
    }
    return read;
  });
  document.addEventListener('DOMContentLoaded', () => {
    const log = document.getElementById('lines');
    new MutationObserver(changes => {
      const added = changes.filter(c => c.target === log).reduce((n, c) => n + c.addedNodes.length, 0);
      const before = window.logChanges.length ? window.logChanges[window.logChanges.length - 1].lines.length : 0;
      const lines = linesOf(log);
      window.logChanges.push({ added, lines, at: performance.now() });
      for (const line of lines.slice(before)) window.happened.push(`line ${line}`);
    }).observe(log, { childList: true, subtree: true, characterData: true });
    new MutationObserver(changes => {
      for (const change of changes)
        for (const node of change.addedNodes) window.happened.push(`notice ${node.textContent}`);
    }).observe(document.getElementById('notice'), { childList: true });
  });
}

async function burstInOrder(browser, address) {
  const { context, page, faults } = await openPage(browser, address, 'time-scale=0.01&voice=none&seed=7',
                                                   { init: recordPage });
  // The title, the start menu, and the credits: their lines come at once.
  await page.keyboard.press('Enter');
  await nextWait(page, 0);
  await press(page, ' ');
  await press(page, 'v');
  const written = await transcript(page);
  if (written.length < 40) faults.push(`the credits wrote only ${written.length} lines`);
  const changes = await page.evaluate(() => window.logChanges);
  const crowded = changes.filter(c => c.added > 1).map(c => c.added);
  if (crowded.length) faults.push(`changes of the log added ${crowded.join(', ')} paragraphs at once`);
  // Chromium gathers the changes of about a tenth of a second: a paragraph
  // follows the one before a quarter of a second later at the earliest.
  const additions = changes.filter(c => c.added > 0).map(c => c.at);
  const gaps = additions.slice(1).map((at, i) => at - additions[i]).filter(gap => gap < 240);
  if (gaps.length) faults.push(`paragraphs were added ${gaps.map(g => g.toFixed(0)).join(', ')} ms after the one before`);
  // Lines are only ever added at the end: each change's lines begin with the last's.
  changes.forEach((change, i) => {
    const before = i ? changes[i - 1].lines : [];
    if (JSON.stringify(change.lines.slice(0, before.length)) !== JSON.stringify(before))
      faults.push(`change ${i + 1} of the log did not keep its lines: ${change.lines.slice(-3).join(' | ')}`);
  });
  const last = changes.length ? changes[changes.length - 1].lines : [];
  if (JSON.stringify(last) !== JSON.stringify(written))
    faults.push(`the log's lines are not the game's:\n    ${last.join(' | ')}\n    ${written.join(' | ')}`);
  const read = await liveRegionLines(page);
  const asRead = written.map(line => line.replace(/\s+/g, ' ').trim());
  if (JSON.stringify(read) !== JSON.stringify(asRead))
    faults.push(`the accessibility tree's lines are not the game's:\n    ${read.join(' | ')}`);
  await context.close();
  return faults;
}


runCases(siteDir, [
  ['keys other than Enter and Space are the browser\'s before the start', otherKeysDoNotStart],
  ['Enter, Space, a click and a tap start the game, which has the focus', buttonsStart],
  ['the game\'s region keeps the focus, and Tab and Space', gameKeepsTheFocus],
  ['the farewell\'s lines are in the live region before the address is linked', farewellIsHeardFirst],
  ['sound that stays suspended is said once, and the screen reader takes over', silenceIsSaid],
  ['playing with the screen reader is chosen and remembered', screenReaderIsRemembered],
  ['a burst of lines reaches the live region in the game\'s order, one paragraph a change', burstInOrder],
]);
