// SPDX-License-Identifier: MIT
// The page's side of the browser platform: the game region's keys, the text
// window, the screen reader's live region, Web Audio, the sound archive over
// HTTP ranges (zip.js), the player's files in the browser's storage, and the
// start button. The game (zestwick.js, WebAssembly) calls in through
// zestwickPage; nothing of the game's rules or texts lives here.
'use strict';

const zestwickPage = (() => {
  const params = new URLSearchParams(location.search);
  const numberParam = (name, fallback) => {
    const value = params.get(name);
    return value !== null && value.trim() !== '' && Number.isFinite(+value) ? +value : fallback;
  };
  const byId = id => document.getElementById(id);
  const gameRegion = byId('game');

  // The page's own texts in the player's language (zestwick-page-texts.js).
  const browserLanguages = navigator.languages && navigator.languages.length ? navigator.languages
                                                                             : [navigator.language || 'en'];
  const pageText = pageTexts[pageLanguage(browserLanguages)];
  document.documentElement.lang = pageLanguage(browserLanguages);
  byId('start-button').textContent = pageText.start;
  byId('reader-button').textContent = pageText.withReader;
  byId('choice').textContent = pageText.choice;
  byId('reader-keys').textContent = pageText.readerKeys;
  gameRegion.setAttribute('aria-label', pageText.gameLabel);
  byId('lines').setAttribute('aria-label', pageText.linesLabel);
  byId('files-heading').textContent = pageText.filesHeading;
  byId('download-save').textContent = pageText.downloadSave;
  byId('download-transcript').textContent = pageText.downloadTranscript;
  document.querySelector('label[for="load-save"]').textContent = pageText.loadSave;

  // A line of the page's own (not the game's), said once by the screen
  // reader; with a link, or a button that does what it offers.
  const told = new Set();
  function notice(text, { link, action } = {}) {
    if (told.has(text)) return;
    told.add(text);
    const line = document.createElement('p');
    line.textContent = text;
    if (link) {
      const anchor = document.createElement('a');
      anchor.href = link;
      anchor.target = '_blank';
      anchor.rel = 'noopener';
      anchor.textContent = link;
      line.append(' ', anchor);
    }
    if (action) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = action.label;
      button.addEventListener('click', () => {
        button.remove();
        action.run();
      });
      line.append(' ', button);
    }
    byId('notice').append(line);
  }

  // ---- keys -----------------------------------------------------------------
  // The desktop's key codes (platform.h): a printable key has the code of the
  // character it types without Shift; the others have codes above Unicode.
  const special = 0x200000;
  const namedKeys = {
    Enter: 13, Escape: 27, Backspace: 8, Tab: 9,
    ArrowUp: special + 20, ArrowDown: special + 21, ArrowLeft: special + 22, ArrowRight: special + 23,
    Shift: special + 60, Control: special + 61, Alt: special + 62, AltGraph: special + 62, NumLock: special + 63,
  };
  const usUnshifted = {
    Minus: '-', Equal: '=', BracketLeft: '[', BracketRight: ']', Backslash: '\\', IntlBackslash: '\\',
    Semicolon: ';', Quote: "'", Comma: ',', Period: '.', Slash: '/', Backquote: '`',
  };
  // The keyboard's own layout, where the browser tells it (Chromium does).
  let layout = null;
  if (navigator.keyboard && navigator.keyboard.getLayoutMap)
    navigator.keyboard.getLayoutMap().then(map => { layout = map; }, () => {});

  function unshiftedCharacter(e) {
    if (!e.shiftKey) return e.key.toLowerCase();
    if (layout && layout.has(e.code)) return layout.get(e.code).toLowerCase();
    const letter = /^Key([A-Z])$/.exec(e.code);
    if (letter) return letter[1].toLowerCase();
    const digit = /^Digit([0-9])$/.exec(e.code);
    if (digit) return digit[1];
    return usUnshifted[e.code] || e.key.toLowerCase();
  }

  function keyOf(e) {
    if (e.code === 'NumpadEnter') return { code: special + 30, text: '' };
    const pad = /^Numpad([0-9])$/.exec(e.code);
    if (pad) return { code: special + 40 + Number(pad[1]), text: [...e.key].length === 1 ? e.key : '' };
    const f = /^F([0-9]{1,2})$/.exec(e.key);
    if (f && Number(f[1]) >= 1 && Number(f[1]) <= 12) return { code: special + Number(f[1]), text: '' };
    if (e.key === ' ') return { code: 32, text: ' ' };
    if (e.key in namedKeys) return { code: namedKeys[e.key], text: '' };
    if ([...e.key].length === 1) return { code: unshiftedCharacter(e).codePointAt(0), text: e.key };
    return { code: special + 99, text: '' };
  }

  // Keys the browser keeps for itself as well: reloading, F6 to the address
  // bar, the browser's own function keys, and every shortcut with Ctrl, Alt
  // or the command key (whose letter is never handed to the game). Tab is
  // the game's while it plays, as on the desktop: a Tab that left the game
  // would hand the player's next Space to whatever page button it reached.
  const gameFunctionKeys = new Set(['F1', 'F2', 'F4']);
  function browserKeeps(e) {
    return /^F[0-9]{1,2}$/.test(e.key) && !gameFunctionKeys.has(e.key);
  }
  function isShortcut(e) {
    const modifier = ['Control', 'Alt', 'Meta', 'AltGraph', 'Shift'].includes(e.key);
    return !modifier && (e.ctrlKey || e.metaKey || (e.altKey && !e.getModifierState('AltGraph')));
  }

  const keys = {
    queue: [],
    wake: null,
    waits: 0,      // how many times the game has waited for a key
    waiting: false, // the game waits for a key now
    push(key) {
      this.queue.push(key);
      if (this.wake) {
        const wake = this.wake;
        this.wake = null;
        this.waiting = false;
        wake();
      }
    },
    take(text, capacity) {
      const key = this.queue.shift();
      if (!key) return -1;
      Module.stringToUTF8(key.text, text, capacity);
      return key.code;
    },
    arrival() {
      // The game waits for the player: what it said goes out as soon as it may, what it wrote is kept.
      lines.flush();
      storage.persist();
      this.waits += 1;
      this.waiting = true;
      return new Promise(resolve => { this.wake = resolve; });
    },
    drop() { this.queue.length = 0; },
  };

  gameRegion.addEventListener('keydown', e => {
    if (!playing() || e.isComposing || isShortcut(e)) return;
    if (!browserKeeps(e)) e.preventDefault();
    keys.push(keyOf(e));
  });

  // ---- the text window -------------------------------------------------------
  const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;
  const windowRegion = {
    element: byId('window'),
    background: [0, 0, 0],
    parts: [],
    setSize(w, h) {
      this.element.style.width = `${w}px`;
      this.element.style.height = `${h}px`;
      this.background = [0, 0, 0];
      this.parts = [];
    },
    setCaption(caption) { document.title = caption; },
    fill(r, g, b) {
      this.background = [r, g, b];
      this.parts = [];
    },
    outline(x, y, w, h, r, g, b, thickness) {
      const box = document.createElement('div');
      box.className = 'box';
      Object.assign(box.style, {
        left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px`, border: `${thickness}px solid ${rgb([r, g, b])}`,
      });
      this.parts.push(box);
    },
    text(text, x, y, size, color, outline) {
      const line = document.createElement('p');
      line.className = 'line';
      line.textContent = text;
      Object.assign(line.style, { left: `${x}px`, top: `${y}px`, fontSize: `${size}px`, color: rgb(color) });
      if (outline) {
        // Drawn into the line's own image: only the edges inside it show.
        Object.assign(line.style, {
          minWidth: `${outline.w}px`, height: `${outline.h}px`, boxSizing: 'border-box',
          border: `1px solid ${rgb(outline.color)}`, borderRight: 'none',
        });
      }
      this.parts.push(line);
    },
    present() {
      this.element.style.background = rgb(this.background);
      this.element.replaceChildren(...this.parts.map(part => part.cloneNode(true)));
    },
  };

  // ---- the screen reader's lines ----------------------------------------------
  // Lines are added to the log (role "log", additions only), never replaced,
  // so none is dropped. A burst of lines (said within a moment of each
  // other) is one paragraph, its lines apart by line breaks, and paragraphs
  // are added a quarter of a second apart at least: Chromium gathers the
  // changes of about a tenth of a second and hands the screen reader the
  // paragraphs of one gathering in an order of its own (Orca read the
  // credits, a paragraph a line, mostly out of order, and paragraphs added
  // 100 ms apart out of order too), and VoiceOver on the Mac cuts a reading
  // short or skips lines when additions keep coming one by one. Lines are
  // never added to a paragraph already out: Chromium then gives its whole
  // text again, and Orca reads it all again. What is pending goes out as soon
  // as it may when the game waits for the player. The oldest lines go once
  // the log is long; the transcript keeps them all.
  const keptLines = 500;
  const burstMs = 50;
  const apartMs = 250;
  const lines = {
    region: byId('lines'),
    pending: [],
    timer: null,
    firstAt: null,
    lastAt: -Infinity,  // when the last paragraph was added
    count: 0,           // the lines in the log
    emptied: [],        // what waits for the pending lines to be out
    say(text) {
      if (this.firstAt === null) this.firstAt = performance.now();
      this.pending.push(text);
      if (this.timer === null) this.later(burstMs);
    },
    later(ms) {
      clearTimeout(this.timer);
      this.timer = setTimeout(() => {
        this.timer = null;
        this.flush();
      }, ms);
    },
    // The pending lines, as one paragraph, now or as soon as the last is old enough.
    flush() {
      if (this.pending.length === 0) return;
      const early = this.lastAt + apartMs - performance.now();
      if (early > 0) {
        this.later(early);
        return;
      }
      clearTimeout(this.timer);
      this.timer = null;
      const burst = document.createElement('p');
      this.pending.forEach((text, i) => {
        if (i) burst.append(document.createElement('br'));
        burst.append(text);
      });
      burst.lineCount = this.pending.length;
      this.count += this.pending.length;
      this.pending = [];
      this.region.append(burst);
      this.lastAt = performance.now();
      while (this.count > keptLines && this.region.childElementCount > 1) {
        this.count -= this.region.firstElementChild.lineCount;
        this.region.firstElementChild.remove();
      }
      for (const resolve of this.emptied.splice(0)) resolve();
    },
    // Until every line said so far is in the log.
    out() {
      if (this.pending.length === 0) return Promise.resolve();
      return new Promise(resolve => this.emptied.push(resolve));
    },
    setLanguage(language) { this.region.lang = language; },
  };

  // ---- the game's own voice -----------------------------------------------------
  // zestwick-voice.js; ?voice=none offers no voice.
  const voice = zestwickVoice({
    offered: params.get('voice') !== 'none',
    notice,
    noVoiceText: pageText.noVoice,
    audio: () => audio,
    heard: () => { if (lines.firstAt === null) lines.firstAt = performance.now(); },
  });

  // The player's choice between the game's voice and their screen reader is
  // the page's, kept in its own storage (localStorage): the game's settings
  // file cannot carry it, since the game speaks its loading line with its
  // voice before it reads the settings. A browser that keeps nothing asks again.
  const choiceKey = 'zestwick-read-by';
  const choice = {
    get() {
      try {
        return localStorage.getItem(choiceKey);
      } catch (e) {
        return null;
      }
    },
    set(value) {
      try {
        localStorage.setItem(choiceKey, value);
      } catch (e) {
        // Asked again next time.
      }
    },
  };
  // The voice is loaded while the player finds the start button, unless the
  // screen reader was chosen.
  if (choice.get() !== 'screen reader') voice.load();

  // ---- sounds and music -----------------------------------------------------------
  // An Ogg stream of Vorbis audio: its first page's capture pattern, then the
  // Vorbis identification header.
  function isOggVorbis(bytes) {
    const text = (from, to) => String.fromCharCode(...bytes.subarray(from, to));
    return bytes.length > 35 && text(0, 4) === 'OggS' && text(29, 35) === 'vorbis';
  }
  function loadScript(address) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = address;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${address} could not be loaded`));
      document.head.append(script);
    });
  }
  // How long a context may take to start after the player's key: far longer
  // than any browser that plays sound takes.
  const silenceGraceMs = 3000;
  function soundless() {
    const offer = voice.offered ? { label: pageText.goOnWithReader, run: goOnWithReader } : undefined;
    notice(pageText.silent, { action: offer });
    lines.say(pageText.silent);
  }
  function goOnWithReader() {
    voice.withdraw();
    choice.set('screen reader');
    notice(pageText.readerNow);
    if (playing()) gameRegion.focus();
  }
  const audio = {
    context: null,
    output: null,
    buses: null,
    sounds: [],
    channels: [],
    channelCount: 8,
    music: { decoding: Promise.resolve(null), wanted: null, source: null, gain: null, volume: 1 },
    start() {
      if (this.context) return;
      try {
        // The sounds' own rate, as on the desktop, so nothing is resampled;
        // a browser that cannot run at it chooses its own.
        try {
          this.context = new AudioContext({ sampleRate: 44100 });
        } catch (e) {
          this.context = new AudioContext();
        }
      } catch (e) {
        notice(pageText.noSound);
        console.warn(`no AudioContext: ${e.message}`);
        return;
      }
      // A browser with no sound device (Firefox) leaves the context suspended
      // after the player's start: nothing is heard, and each line of the
      // voice waits out its length. Said once, with the offer to go on with
      // the screen reader.
      if (this.context.state !== 'running') this.context.resume().catch(() => {});
      setTimeout(() => { if (this.context.state !== 'running') soundless(); }, silenceGraceMs);
      // A limiter before the speakers, as on the desktop: loud moments are
      // held under full scale instead of clipping.
      const limiter = this.context.createDynamicsCompressor();
      limiter.threshold.value = -1;
      limiter.knee.value = 0;
      limiter.ratio.value = 20;
      limiter.attack.value = 0.002;
      limiter.release.value = 0.1;
      limiter.connect(this.context.destination);
      this.output = limiter;
      this.music.gain = this.context.createGain();
      // The voice, the effects and the music each meet the limiter through
      // a bus of their own, where the sound check listens to them apart.
      this.buses = { voice: this.context.createGain(), effects: this.context.createGain(), music: this.music.gain };
      for (const bus of Object.values(this.buses)) bus.connect(this.output);
    },
    // The browser decodes the archive's Ogg Vorbis itself where it can; where
    // it cannot (a browser without Vorbis), the WebAssembly decoder of
    // ogg-vorbis-decoder.min.js, fetched the first time it is needed, does.
    vorbisByPage: false,
    vorbisDecoder: null,
    async decodeBytes(bytes) {
      if (!this.context) return null;
      if (!this.vorbisByPage) {
        try {
          // The browser takes the bytes it is given: it is given a copy.
          return await this.context.decodeAudioData(bytes.slice().buffer);
        } catch (e) {
          if (!isOggVorbis(bytes)) throw e;
          console.warn(`the browser cannot decode Ogg Vorbis (${e.message || e}); the page's own decoder does`);
          this.vorbisByPage = true;
        }
      }
      return this.decodeVorbis(bytes);
    },
    async decodeVorbis(bytes) {
      if (!this.vorbisDecoder) {
        this.vorbisDecoder = loadScript('ogg-vorbis-decoder.min.js').then(async () => {
          const decoder = new window['ogg-vorbis-decoder'].OggVorbisDecoder();
          await decoder.ready;
          return decoder;
        });
      }
      const decoder = await this.vorbisDecoder;
      // One decoder decodes one stream at a time: the sounds take turns.
      const turn = (this.vorbisTurn || Promise.resolve()).then(async () => {
        await decoder.reset();
        return decoder.decodeFile(bytes);
      });
      this.vorbisTurn = turn.catch(() => {});
      const { channelData, samplesDecoded, sampleRate, errors } = await turn;
      if (samplesDecoded === 0) throw new Error(errors && errors.length ? errors[0].message : 'no Vorbis audio');
      const buffer = this.context.createBuffer(channelData.length, samplesDecoded, sampleRate);
      channelData.forEach((samples, channel) => buffer.copyToChannel(samples.subarray(0, samplesDecoded), channel));
      return buffer;
    },
    async decode(bytes) {
      this.sounds.push(await this.decodeBytes(bytes));
      return this.sounds.length - 1;
    },
    setChannels(n) { this.channelCount = n; },
    play(sound) {
      let channel = 0;
      while (channel < this.channelCount && this.channels[channel] && this.channels[channel].playing) channel += 1;
      if (channel >= this.channelCount) return -1;
      const buffer = this.sounds[sound];
      const playing = { playing: true, source: null, left: null, right: null };
      this.channels[channel] = playing;
      if (!buffer || !this.context) {
        playing.playing = false;
        return channel;
      }
      const c = this.context;
      const source = c.createBufferSource();
      source.buffer = buffer;
      // A mono sound is heard on both sides before each side gets its level.
      const both = c.createGain();
      both.channelCount = 2;
      both.channelCountMode = 'explicit';
      both.channelInterpretation = 'speakers';
      const split = c.createChannelSplitter(2);
      const merge = c.createChannelMerger(2);
      playing.left = c.createGain();
      playing.right = c.createGain();
      source.connect(both).connect(split);
      split.connect(playing.left, 0).connect(merge, 0, 0);
      split.connect(playing.right, 1).connect(merge, 0, 1);
      merge.connect(this.buses.effects);
      source.onended = () => { playing.playing = false; };
      playing.source = source;
      source.start();
      return channel;
    },
    setLevels(channel, left, right) {
      const playing = this.channels[channel];
      if (!playing || !playing.left) return;
      playing.left.gain.value = left;
      playing.right.gain.value = right;
    },
    stopEffects() {
      for (const playing of this.channels) {
        if (playing && playing.source && playing.playing) playing.source.stop();
        if (playing) playing.playing = false;
      }
    },
    pauseEffects() {
      for (const playing of this.channels)
        if (playing && playing.source && playing.playing) playing.source.playbackRate.value = 0;
    },
    // A track is decoded while the game goes on (a minute of music takes a
    // second or more): the loading line is not kept waiting for its music,
    // which starts as soon as it is decoded. A track that cannot be decoded
    // is not played.
    loadMusic(bytes) {
      this.stopMusic();
      const decoding = this.decodeBytes(bytes).catch(e => {
        console.warn(`a music track cannot be decoded: ${e.message || e}`);
        return null;
      });
      this.music.decoding = decoding;
    },
    playMusic(loops) {
      this.stopMusic();
      const wanted = {};
      this.music.wanted = wanted;
      this.music.decoding.then(buffer => {
        if (this.music.wanted !== wanted || !buffer || !this.context) return;
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.loop = loops < 0;
        this.music.gain.gain.cancelScheduledValues(0);
        this.music.gain.gain.value = this.music.volume;
        source.connect(this.music.gain);
        source.start();
        this.music.source = source;
      });
    },
    setMusicVolume(v) {
      this.music.volume = v;
      if (!this.music.gain) return;
      this.music.gain.gain.cancelScheduledValues(0);
      this.music.gain.gain.value = v;
    },
    fadeOutMusic(ms) {
      const source = this.music.source;
      this.music.wanted = null;  // a track still being decoded never starts
      if (!source || !this.context) return;
      const now = this.context.currentTime;
      const gain = this.music.gain.gain;
      gain.cancelScheduledValues(now);
      gain.setValueAtTime(gain.value, now);
      gain.linearRampToValueAtTime(0, now + ms / 1000);
      source.stop(now + ms / 1000);
    },
    stopMusic() {
      this.music.wanted = null;
      if (this.music.source) this.music.source.stop();
      this.music.source = null;
    },
  };

  // ---- the sound archive ------------------------------------------------------------
  // Each archive's directory is read once; each entry is then fetched alone
  // with a range request.
  zip.configure({ useWebWorkers: false });
  const archives = new Map();
  const archive = {
    // The directory of the archive at the address (a URL relative to the page).
    // A directory that could not be read is read again when next asked for.
    open(address) {
      if (archives.has(address)) return;
      const reader = new zip.ZipReader(new zip.HttpRangeReader(address));
      const directory = reader.getEntries().then(entries => new Map(entries.map(e => [e.filename, e])));
      directory.catch(() => archives.delete(address));
      archives.set(address, directory);
    },
    async read(address, name, password) {
      this.open(address);
      let entries;
      try {
        entries = await archives.get(address);
      } catch (e) {
        archives.delete(address);
        throw new Error(`the archive cannot be read (${e.message})`);
      }
      const entry = entries.get(name);
      if (!entry) throw new Error('the archive has no such entry');
      return entry.getData(new zip.Uint8ArrayWriter(), { password });
    },
  };

  // ---- the player's files --------------------------------------------------------------
  // The game writes its save, settings, transcript and error log into
  // /zestwick/data, kept in the browser's IndexedDB. They are stored whenever
  // the game waits for the player, when the page is hidden and at the end.
  const dataFolder = '/zestwick/data';
  const storage = {
    kept: true,
    loaded: false,  // the player's files are back from the browser's storage
    busy: false,
    again: false,
    // Said once: from then on the files live in the page alone.
    refuse(error) {
      if (!this.kept) return;
      this.kept = false;
      const full = error && (error.name === 'QuotaExceededError' || /quota/i.test(String(error.message || error)));
      notice(full ? pageText.storageFull : pageText.storageRefused);
      console.warn(`the browser's storage: ${error && error.message ? error.message : error}`);
    },
    mount() {
      Module.FS.mkdirTree(dataFolder);
      try {
        Module.FS.mount(Module.IDBFS, {}, dataFolder);
      } catch (e) {
        this.refuse(e);
        this.loaded = true;
        return;
      }
      Module.addRunDependency('zestwick-storage');
      Module.FS.syncfs(true, error => {
        if (error) this.refuse(error);
        this.loaded = true;
        Module.removeRunDependency('zestwick-storage');
      });
    },
    persist() {
      if (!this.kept) return;
      if (this.busy) {
        this.again = true;
        return;
      }
      this.busy = true;
      Module.FS.syncfs(false, error => {
        this.busy = false;
        if (error) this.refuse(error);
        if (this.again) {
          this.again = false;
          this.persist();
        }
      });
    },
  };
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && started) storage.persist();
  });

  function download(file, missing) {
    let bytes;
    try {
      bytes = Module.FS.readFile(`${dataFolder}/${file}`);
    } catch (e) {
      notice(missing);
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = file;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  byId('download-save').addEventListener('click', () => download('psave', pageText.noSave));
  byId('download-transcript').addEventListener('click', () => download('text output.txt', pageText.noTranscript));
  byId('load-save').addEventListener('change', async e => {
    const file = e.target.files[0];
    if (!file) return;
    await runtimeReady;
    Module.FS.writeFile(`${dataFolder}/psave`, new Uint8Array(await file.arrayBuffer()));
    storage.persist();
    notice(pageText.saveLoaded(file.name));
  });

  // ---- the language ------------------------------------------------------------------------
  // gettext follows LANGUAGE, made from the browser's languages ("es-MX" is es_MX).
  function setLanguages() {
    const wanted = browserLanguages.map(tag => tag.replace('-', '_'));
    ENV.LANGUAGE = wanted.join(':');
    ENV.LANG = `${wanted[0]}.UTF-8`;
  }

  // ---- the start ----------------------------------------------------------------------------
  // A browser plays sound only after a key or a click: the page opens with
  // two buttons, the game's voice and the player's screen reader, and the
  // game starts when one is pressed (Enter, Space, a click or a tap). Every
  // other key is the browser's and the screen reader's: Control alone stops
  // the reader's speech, and the arrows and the reader's keys read the page.
  let started = false;
  let over = false;
  const playing = () => started && !over;
  let runtimeIsReady;
  const runtimeReady = new Promise(resolve => { runtimeIsReady = resolve; });
  async function start(withReader) {
    if (started) return;
    started = true;
    choice.set(withReader ? 'screen reader' : 'voice');
    if (withReader) voice.withdraw();
    else voice.load();
    audio.start();
    byId('start').hidden = true;
    byId('load-save').disabled = true;
    gameRegion.hidden = false;
    gameRegion.focus();
    await runtimeReady;
    // Wherever the focus went while the game was loading, the game has it.
    gameRegion.focus();
    Module.callMain([]);
  }
  // The sound archive's directory is read while the player finds the start
  // button, so that the loading music is the game's first wait on the network.
  archive.open('sfx.zip');
  byId('start-button').addEventListener('click', () => start(false));
  byId('reader-button').addEventListener('click', () => start(true));
  // The remembered choice has the focus.
  byId(choice.get() === 'screen reader' ? 'reader-button' : 'start-button').focus();
  // Focus that comes back to the page (from another window, or with F6 from
  // the address bar) goes back to the game while it plays; the browser sets
  // its own focus after the event, so the game's comes a moment later.
  window.addEventListener('focus', () => {
    setTimeout(() => { if (playing()) gameRegion.focus(); });
  });

  window.Module = {
    preRun: [setLanguages, () => storage.mount()],
    onRuntimeInitialized: () => runtimeIsReady(),
    print: text => console.log(text),
    printErr: text => console.warn(text),
  };

  return {
    // The game's WebAssembly and files are ready to start.
    ready: runtimeReady,
    seed: numberParam('seed', -1),
    timeScale: numberParam('time-scale', 1),
    keys,
    window: windowRegion,
    lines,
    voice,
    storage,
    audio,
    archive,
    ended: null,
    // The farewell's address: to the clipboard, and a link in the page's
    // notice once the game has ended. A tab opened as the farewell begins
    // would take the screen reader there before the game's last lines.
    farewellAddress: null,
    copy(text) {
      if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
      if (/^https?:\/\//.test(text)) this.farewellAddress = text;
    },
    openFile(path) {
      // The game's help pages are packed under /zestwick/help/ and served from help/.
      window.open(path.replace(/^\/zestwick\//, ''), '_blank', 'noopener');
    },
    // The game's region stays, and keeps the focus: focus moved now would
    // cut the screen reader short in the game's last lines. Its keys are the
    // browser's from now on. The notices follow the game's last lines.
    gameEnded(status) {
      over = true;
      storage.persist();
      lines.flush();
      lines.out().then(() => {
        if (this.farewellAddress) notice(pageText.visit, { link: this.farewellAddress });
        notice(pageText.ended);
        this.ended = status;
      });
    },
  };
})();
