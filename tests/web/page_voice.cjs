// SPDX-License-Identifier: MIT
// The browser build's own voice, in Chromium, with self-voicing on:
// - a key pressed while the first line of the credits is spoken (sent by the
//   page the moment the line starts) ends them after that line: the lines
//   the voice played and the transcript are what the desktop game writes for
//   the same keys (credits_cut_short.keys);
// - a rate below espeak-ng's slowest is stretched to that rate: the line's
//   sound reaching the audio graph (counted by an AudioWorklet tap on the
//   voice's bus) lasts as much longer than at the slowest rate as the rate is
//   slower;
// - the browser's own voices (a stub of speechSynthesis, as headless Chromium
//   has none) follow espeak-ng's in the options' voice list, those of other
//   languages left out; the chosen one speaks the game's next lines with the
//   player's rate and volume, each line only once the one before has ended.
//
//   node tests/web/page_voice.cjs SITE_DIR GOLDEN_SAVE_PROGRAM
// (NODE_PATH names the node_modules of src/platform/web/package.json.)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { runCases } = require('./page_driver.cjs');

const [siteDir, goldenSave] = process.argv.slice(2);
if (!siteDir || !goldenSave) {
  console.error('usage: node tests/web/page_voice.cjs SITE_DIR GOLDEN_SAVE_PROGRAM');
  process.exit(2);
}
const stepTimeout = 60000;

// ---- the page -----------------------------------------------------------------------

async function open(browser, address, initScript) {
  const context = await browser.newContext({ locale: 'en-US' });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', e => problems.push(`page error: ${e.message}`));
  if (initScript) await page.addInitScript(initScript);
  // The game's fixed waits last a hundredth as long; the voice speaks in real time.
  await page.goto(`${address}?time-scale=0.01&seed=7`);
  await page.keyboard.press('Enter');
  await nextWait(page, 0);
  return { page, problems };
}

async function nextWait(page, waitsBefore) {
  await page.waitForFunction(before => zestwickPage.ended !== null ||
                                       (zestwickPage.keys.waiting && zestwickPage.keys.waits > before),
                             waitsBefore, { timeout: stepTimeout, polling: 10 });
  return page.evaluate(() => zestwickPage.keys.waits);
}

// Presses each key once the game waits for it; the line heard after each.
async function press(page, keys) {
  const said = [];
  for (const key of keys) {
    const lines = (await transcript(page)).length;
    const waits = await page.evaluate(() => zestwickPage.keys.waits);
    await page.keyboard.press(key);
    await nextWait(page, waits);
    said.push((await transcript(page)).slice(lines));
  }
  return said;
}

function transcript(page) {
  return page.evaluate(() => {
    try {
      return Module.FS.readFile('/zestwick/data/text output.txt', { encoding: 'utf8' }).split('\n').slice(0, -1);
    } catch (e) {
      return [];
    }
  });
}

// ---- a key cuts a message short ------------------------------------------------------------

// The fixture's keys: "press" batches, each maybe followed by keys pressed
// while a line is spoken ("during").
function readScript(file) {
  const steps = [];
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#') || line.startsWith('seed')) continue;
    const during = /^during "(.*)" (.*)$/.exec(line);
    if (during) steps.push({ during: during[1], keys: during[2].split(/\s+/).map(k => (k === 'space' ? ' ' : k)) });
    else if (line.startsWith('press ')) steps.push({ keys: line.slice(6).split(/\s+/).map(k => (k === 'space' ? ' ' : k)) });
    else throw new Error(`${file}: this test cannot play "${line}"`);
  }
  return steps;
}

async function keyCutsTheCreditsShort(browser, address) {
  const script = path.join(__dirname, 'credits_cut_short.keys');
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zw-web-voice-'));
  const desktopTranscript = path.join(scratch, 'transcript');
  execFileSync(goldenSave, [script, path.join(scratch, 'a'), path.join(scratch, 'b'), desktopTranscript],
               { env: { ...process.env, LANGUAGE: '' } });
  const desktop = fs.readFileSync(desktopTranscript, 'utf8').split('\n').slice(0, -1);
  fs.rmSync(scratch, { recursive: true });

  const { page, problems } = await open(browser, address);
  const steps = readScript(script);
  let waits = await page.evaluate(() => zestwickPage.keys.waits);
  for (let i = 0; i < steps.length; ++i) {
    for (const key of steps[i].keys) await page.keyboard.press(key);
    const next = steps[i + 1];
    if (next && next.during) {
      // The keys go to the game region the moment the line starts to be
      // heard, from the page itself: a slow moment of the test's own
      // connection to the browser must not let the line end first.
      await page.waitForFunction(({ text, keys }) => {
        if (zestwickPage.voice.playing !== text) return false;
        for (const key of keys)
          document.getElementById('game').dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
        return true;
      }, { text: next.during, keys: next.keys }, { timeout: stepTimeout, polling: 1 });
      i += 1;
    }
    waits = await nextWait(page, waits);
  }
  const browserLines = await transcript(page);
  const heard = await page.evaluate(() => zestwickPage.voice.linesHeard);
  await page.context().close();
  if (JSON.stringify(browserLines) !== JSON.stringify(desktop))
    problems.push(`the transcript is not the desktop's:\n    desktop: ${desktop.join(' | ')}\n` +
                  `    browser: ${browserLines.join(' | ')}`);
  // Every line of the transcript was spoken by the voice, and no other.
  if (heard !== desktop.length) problems.push(`the voice played ${heard} lines, not ${desktop.length}`);
  return problems;
}

// ---- slow rates ------------------------------------------------------------------------------

// Counts the frames with sound passing, and posts the count with each
// render quantum that has any. Only sound is counted: a moment the page was
// too busy to queue the line's next part on time is no part of its length.
const tapSource = `
class VoiceTap extends AudioWorkletProcessor {
  constructor() { super(); this.sounding = 0; }
  process(inputs) {
    const samples = inputs[0] && inputs[0][0];
    if (!samples) return true;
    let sounding = 0;
    for (let i = 0; i < samples.length; ++i) if (samples[i] !== 0) sounding += 1;
    this.sounding += sounding;
    if (sounding) this.port.postMessage(this.sounding / sampleRate);
    return true;
  }
}
registerProcessor('voice-tap', VoiceTap);`;

const slowestRate = 80;
const slowRates = [60, 40, 25];

async function slowRatesAreStretched(browser, address) {
  const { page, problems } = await open(browser, address);
  // How long a line's sound lasts on the audio graph, spoken at each rate.
  const lasting = await page.evaluate(async ({ source, rates }) => {
    const voice = zestwickPage.voice;
    const context = voice.connect();
    await context.audioWorklet.addModule(URL.createObjectURL(new Blob([source], { type: 'application/javascript' })));
    const tap = new AudioWorkletNode(context, 'voice-tap');
    const mute = context.createGain();
    mute.gain.value = 0;
    voice.bus.connect(tap).connect(mute).connect(context.destination);
    let sounded = 0;
    tap.port.onmessage = ({ data }) => { sounded = data; };
    const seconds = [];
    for (const rate of rates) {
      const before = sounded;
      voice.start('Start game', 'en-us', rate, 80, 1);
      await voice.finish();
      await new Promise(resolve => setTimeout(resolve, 200));  // the tap's last messages
      seconds.push(sounded - before);
    }
    return seconds;
  }, { source: tapSource, rates: [slowestRate, ...slowRates] });
  await page.context().close();
  const [atSlowest, ...stretched] = lasting;
  if (!(atSlowest > 0.3)) problems.push(`the line at ${slowestRate} words a minute lasted ${atSlowest} s`);
  slowRates.forEach((rate, i) => {
    const expected = atSlowest * slowestRate / rate;
    if (Math.abs(stretched[i] - expected) > 0.05 * expected)
      problems.push(`at ${rate} words a minute the line lasted ${stretched[i].toFixed(3)} s, ` +
                    `not ${expected.toFixed(3)} s (${atSlowest.toFixed(3)} s at ${slowestRate})`);
  });
  return problems;
}

// ---- the browser's own voices ------------------------------------------------------------------

// The page's speechSynthesis, replaced before the page's scripts run: three
// voices, one of another language; each utterance ends 300 ms after it
// starts, and all are kept with when they started and ended.
function stubSpeechSynthesis() {
  const voices = [
    { name: 'Stub One', lang: 'en-US', voiceURI: 'stub-one', localService: true, default: true },
    { name: 'Stub Two', lang: 'en-GB', voiceURI: 'stub-two', localService: true, default: false },
    { name: 'Stub German', lang: 'de-DE', voiceURI: 'stub-german', localService: true, default: false },
  ];
  const spoken = [];
  window.stubSpoken = spoken;
  window.SpeechSynthesisUtterance = class {
    constructor(text) { this.text = text; }
  };
  Object.defineProperty(window, 'speechSynthesis', {
    configurable: true,
    value: {
      getVoices: () => voices,
      addEventListener() {},
      cancel() {},
      speak(utterance) {
        const said = { text: utterance.text, voice: utterance.voice && utterance.voice.voiceURI,
                       rate: utterance.rate, volume: utterance.volume, started: performance.now(), ended: null };
        spoken.push(said);
        setTimeout(() => {
          said.ended = performance.now();
          if (utterance.onend) utterance.onend({});
        }, 300);
      },
    },
  });
}

async function browserVoicesFollowEspeaks(browser, address) {
  const { page, problems } = await open(browser, address, stubSpeechSynthesis);
  // The start menu, the options, the speech settings, the voices; up from the first.
  await press(page, [' ', 'o', 'c', 'c']);
  const listed = (await press(page, ['ArrowUp', 'ArrowUp', 'ArrowUp'])).map(lines => lines.join(' | '));
  const expected = ['Stub Two', 'Stub One', 'English (Caribbean)'];
  if (JSON.stringify(listed) !== JSON.stringify(expected))
    problems.push(`up from the first voice went to ${listed.join(', ')}, not ${expected.join(', ')}`);
  await press(page, ['ArrowDown']);
  const heardBefore = await page.evaluate(() => zestwickPage.voice.linesHeard);
  const after = (await press(page, ['Enter']))[0];
  const { spoken, heard } = await page.evaluate(() => ({ spoken: window.stubSpoken, heard: zestwickPage.voice.linesHeard }));
  await page.context().close();
  if (after[0] !== 'You have selected Stub One.') problems.push(`choosing it said: ${after.join(' | ')}`);
  if (JSON.stringify(spoken.map(s => s.text)) !== JSON.stringify(after))
    problems.push(`the browser's voice said ${spoken.map(s => s.text).join(' | ')}, the game wrote ${after.join(' | ')}`);
  // The player's settings: 230 words a minute (the browser's normal is near 175), full volume.
  for (const said of spoken) {
    if (said.voice !== 'stub-one' || Math.abs(said.rate - 230 / 175) > 0.01 || said.volume !== 1)
      problems.push(`"${said.text}" was given voice ${said.voice}, rate ${said.rate}, volume ${said.volume}`);
  }
  spoken.slice(1).forEach((said, i) => {
    if (spoken[i].ended === null || said.started < spoken[i].ended)
      problems.push(`"${said.text}" started before "${spoken[i].text}" had ended`);
  });
  if (heard !== heardBefore) problems.push(`espeak-ng played ${heard - heardBefore} lines after the choice`);
  return problems;
}

// ---- running them ------------------------------------------------------------------------------

runCases(siteDir, [
  ['a key cuts the credits short after their first line', keyCutsTheCreditsShort],
  ['rates below espeak-ng\'s slowest are stretched to the rate', slowRatesAreStretched],
  ['the browser\'s voices follow espeak-ng\'s and speak the game', browserVoicesFollowEspeaks],
], { chromiumArgs: ['--autoplay-policy=no-user-gesture-required'] });
