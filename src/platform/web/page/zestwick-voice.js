// SPDX-License-Identifier: MIT
// The game's own voice, on the page's side: espeak-ng in WebAssembly
// (voice/, its data cut down to the game's languages), with libsonic in
// WebAssembly for the rates below espeak-ng's slowest, loaded as the page
// opens; and the browser's own voices (speechSynthesis) where it has any.
//
// A line starts as soon as the game says it comes (start): espeak-ng hands
// its samples over a chunk at a time, and its first chunk is queued on the
// audio graph the moment it is made, so the voice is heard while the rest of
// the line is synthesised and the window is drawn. Its silent start is left out
// as on the desktop. Speaking ends when the line has been heard (finish).
//
// The page hands it what it needs and nothing else:
//   offered    false when the page was opened with ?voice=none: no voice, the
//              screen reader reads everything (withdraw() makes it false later)
//   notice     says a line of the page's own once
//   noVoiceText  the page's line, in the player's language, for a voice that
//              could not be loaded
//   audio()    the page's Web Audio: { context, buses } (context is null
//              until the player has started the game; buses.voice takes the
//              voice to the limiter)
//   heard()    called when a line starts to be heard: its first sample goes
//              to the audio graph, or it is handed to a browser's voice
'use strict';

function zestwickVoice({ offered, notice, noVoiceText, audio, heard }) {
  // espeak-ng speaks no slower than this; slower rates are synthesised at it
  // and stretched by libsonic, as on the desktop.
  const slowestRate = 80;
  // The rate a browser voice speaks at its own normal speed, near enough.
  const browserNormalRate = 175;
  // The game's names for the browser's voices: this prefix and the voice's URI.
  const browserPrefix = 'browser:';

  const primary = tag => String(tag || '').toLowerCase().split(/[-_]/)[0];
  const synthesis = () => (typeof speechSynthesis !== 'undefined' ? speechSynthesis : null);

  // Ends when `ended` does, or well after the line's length should the
  // browser never say so.
  const endedOrGivenUp = (ended, ms) => Promise.race([ended, new Promise(resolve => setTimeout(resolve, ms))]);

  return {
    offered,
    engine: null,
    sonic: null,
    loading: null,
    current: null,
    linesHeard: 0,      // lines whose samples reached the audio graph
    bus: null,          // every line goes through it to the page's limiter
    line: null,         // the line started last: { text, sources, ended }
    playing: null,      // the text of the line being heard now
    generation: 0,      // changes whenever the list of voices may have
    load() {
      if (!this.offered) return Promise.resolve(false);
      if (!this.loading) {
        const speech = synthesis();
        if (speech && speech.addEventListener)
          speech.addEventListener('voiceschanged', () => { this.generation += 1; });
        this.loading = this.open().catch(e => {
          notice(noVoiceText);
          console.warn(`the game's own voice could not be loaded: ${e.message || e}`);
          return false;
        }).then(own => own || this.browserVoices().length > 0);
      }
      return this.loading.then(ready => ready && this.offered);
    },
    // The player goes on with the screen reader: from the game's next line on
    // the page offers no voice, as with ?voice=none, and the line being
    // said ends now.
    withdraw() {
      this.offered = false;
      this.generation += 1;
      this.stop();
    },
    async open() {
      const [{ default: makeEspeak }, { default: makeSonic }] =
        await Promise.all([import('./voice/espeak-ng.js'), import('./voice/sonic.js')]);
      const locateFile = name => `voice/${name}`;
      const [espeak, sonic] = await Promise.all([makeEspeak({ locateFile, print: () => {}, printErr: () => {} }),
                                                 makeSonic({ locateFile })]);
      this.engine = new espeak.eSpeakNGWorker();
      this.sampleRate = this.engine.get_samplerate();
      this.sonic = sonic;
      this.stretcher = sonic._sonicCreateStream(this.sampleRate, 1);
      this.stretchCapacity = 4096;
      this.stretchBuffer = sonic._malloc(this.stretchCapacity * 2);
      this.generation += 1;
      return true;
    },

    // ---- the list of voices ----
    // The browser's voices of the player's languages and of English.
    browserVoices() {
      const speech = synthesis();
      if (!this.offered || !speech) return [];
      const languages = new Set([...(navigator.languages || [navigator.language]), 'en'].map(primary));
      return speech.getVoices().filter(v => languages.has(primary(v.lang)))
        .map(v => ({ id: browserPrefix + v.voiceURI, name: v.name, voice: v }));
    },
    // espeak-ng's voices (listed by the game) are offered when it has
    // loaded; the browser's follow, one "id<tab>name" a line.
    listing() {
      return {
        own: this.offered && this.engine !== null,
        browser: this.browserVoices().map(v => `${v.id}\t${v.name.replace(/[\t\n]/g, ' ')}`).join('\n'),
      };
    },
    // A voice file's name that speaks the language ("es" for "es-MX"), or "".
    forLanguage(language) {
      if (!this.engine) return '';
      // espeak-ng answers 0 when it has the voice.
      this.current = null;
      for (const name of [language.toLowerCase(), language.toLowerCase().split('-')[0]])
        if (this.engine.set_voice(name) === 0) return name;
      return '';
    },

    // The page's audio context once the player has started the game, and
    // the voice's bus to the limiter; null before.
    connect() {
      const { context, buses } = audio();
      if (context && !this.bus) this.bus = buses.voice;
      return context;
    },

    // ---- speaking ----
    // Starts a line now; whatever line was still playing stops.
    start(text, name, rate, espeakVolume, volume) {
      this.stop();
      const line = { text, sources: [], ended: Promise.resolve() };
      // A line stopped has ended, heard or not (a suspended audio graph never says so).
      const cut = new Promise(resolve => { line.cut = resolve; });
      this.line = line;
      if (name.startsWith(browserPrefix)) this.startInBrowser(line, name.slice(browserPrefix.length), rate, volume);
      else this.synthesise(line, name, rate, espeakVolume, volume);
      line.ended = Promise.race([line.ended, cut]);
      this.playing = text;
      line.ended.then(() => { if (this.line === line) this.playing = null; });
    },
    // Until the line started last has been heard to its end.
    finish() {
      return this.line ? this.line.ended : Promise.resolve();
    },
    stop() {
      const line = this.line;
      this.line = null;
      this.playing = null;
      if (!line) return;
      line.cut();
      for (const source of line.sources) source.stop();
      if (line.inBrowser) synthesis().cancel();
    },

    synthesise(line, name, rate, espeakVolume, volume) {
      const context = this.connect();
      if (!this.engine || !context) return;
      if (name !== this.current) {
        this.engine.set_voice(name);
        this.current = name;
      }
      this.engine.set_rate(Math.max(rate, slowestRate));
      this.engine.set_volume(espeakVolume);
      const stretch = rate < slowestRate ? Math.max(rate, 1) / slowestRate : 1;
      if (stretch !== 1) this.sonic._sonicSetSpeed(this.stretcher, stretch);
      const gain = context.createGain();
      gain.gain.value = volume;
      gain.connect(this.bus);
      // Each buffer meets the next on the graph with a slight tick (the graph
      // resamples each on its own), so chunks are gathered: the first is
      // queued alone, each later group once it is as long as all queued
      // before it, which espeak-ng makes well before those have been heard.
      let at = null;  // where the next group starts on the audio graph's clock
      let gathered = [];
      let gatheredLength = 0;
      let queuedLength = 0;
      const queue = () => {
        if (gatheredLength === 0) return;
        if (at === null) {
          // The graph's clock names the next frame it renders: the first
          // group starts there, with no time lost, and the next follow it
          // sample for sample.
          at = context.currentTime;
          this.linesHeard += 1;
          heard();
        }
        const buffer = context.createBuffer(1, gatheredLength, this.sampleRate);
        const channel = buffer.getChannelData(0);
        let to = 0;
        for (const samples of gathered)
          for (let i = 0; i < samples.length; ++i) channel[to++] = samples[i] / 32768;
        queuedLength += gatheredLength;
        gathered = [];
        gatheredLength = 0;
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(gain);
        // A group made late (the page was busy) starts at once, after a gap.
        at = Math.max(at, context.currentTime);
        source.start(at);
        at += buffer.duration;
        line.sources.push(source);
      };
      const gather = samples => {
        if (samples.length === 0) return;
        gathered.push(samples);
        gatheredLength += samples.length;
        if (gatheredLength >= queuedLength) queue();
      };
      let sounding = false;
      this.engine.synthesize(line.text, samples => {
        if (this.line !== line || !samples || samples.length === 0) return false;
        if (!sounding) {
          // A line that starts with p, t or k opens with the stop's silence.
          const first = samples.findIndex(sample => sample !== 0);
          if (first < 0) return false;
          samples = samples.subarray(first);
          sounding = true;
        }
        if (stretch === 1) gather(samples);
        else this.stretch(samples, gather);
        return false;
      });
      if (stretch !== 1) {
        this.sonic._sonicFlushStream(this.stretcher);
        this.stretch(new Int16Array(0), gather);
      }
      queue();
      const last = line.sources[line.sources.length - 1];
      if (!last) return;
      const ended = new Promise(resolve => { last.onended = resolve; });
      line.ended = endedOrGivenUp(ended, (at - context.currentTime) * 1000 + 2000);
    },
    // Passes samples through libsonic and hands on what it has ready.
    stretch(samples, take) {
      const sonic = this.sonic;
      for (let from = 0; from < samples.length; from += this.stretchCapacity) {
        const part = samples.subarray(from, from + this.stretchCapacity);
        sonic.HEAP16.set(part, this.stretchBuffer >> 1);
        sonic._sonicWriteShortToStream(this.stretcher, this.stretchBuffer, part.length);
      }
      for (;;) {
        const got = sonic._sonicReadShortFromStream(this.stretcher, this.stretchBuffer, this.stretchCapacity);
        if (got <= 0) return;
        take(sonic.HEAP16.slice(this.stretchBuffer >> 1, (this.stretchBuffer >> 1) + got));
      }
    },

    startInBrowser(line, uri, rate, volume) {
      const speech = synthesis();
      const voice = speech && speech.getVoices().find(v => v.voiceURI === uri);
      if (!voice) return;
      const utterance = new SpeechSynthesisUtterance(line.text);
      utterance.voice = voice;
      utterance.lang = voice.lang;
      utterance.rate = Math.min(Math.max(rate / browserNormalRate, 0.1), 10);
      utterance.volume = volume;
      const ended = new Promise(resolve => {
        utterance.onend = resolve;
        utterance.onerror = resolve;
      });
      line.inBrowser = true;
      speech.speak(utterance);
      heard();
      // A word is about five letters and a space: twice the line's length, and a little.
      const expectedMs = (line.text.length / 6) / Math.max(rate, 1) * 60000;
      line.ended = endedOrGivenUp(ended, expectedMs * 2 + 3000);
    },
  };
}
