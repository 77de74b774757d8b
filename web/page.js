// The page around the game in a browser: the program's settings (Module),
// the data folder in IndexedDB, sound that starts at the first touch, the
// full-screen button and the status hook the browser test reads.
'use strict';

var Module = (function () {
  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  const fullscreenButton = document.getElementById('fullscreen');

  // SDL keeps the data folder (preferences and save file) under /libsdl;
  // that folder lives in the browser's IndexedDB.
  const kDataRoot = '/libsdl';

  // The game draws in the screen's own pixels, up to two per page unit: a
  // third (some phones) costs more drawing than the eye sees. SDL reads the
  // ratio from here.
  const kMostPixelsPerUnit = 2;
  const ratio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
                Object.getOwnPropertyDescriptor(Object.getPrototypeOf(window), 'devicePixelRatio');
  if (ratio && ratio.get && ratio.configurable !== false) {
    Object.defineProperty(window, 'devicePixelRatio', {
      get: () => Math.min(ratio.get.call(window) || 1, kMostPixelsPerUnit),
      configurable: true,
    });
  }

  function show(text) {
    message.textContent = text || '';
    message.hidden = !text;
  }

  // --- storage ---------------------------------------------------------------
  // The game writes a file (or keeps a damaged one aside) and then asks for a
  // sync; one sync runs at a time and a request during it runs another after.
  const storage = { ready: false, syncing: false, again: false, syncs: 0, failures: 0 };

  function mountStorage() {
    const FS = Module.FS;
    FS.mkdir(kDataRoot);
    FS.mount(FS.filesystems.IDBFS, {}, kDataRoot);
    Module.addRunDependency('lopkin-storage');
    FS.syncfs(true, (error) => {
      // Without IndexedDB (a private window may refuse it) the game still
      // runs; its progress lasts until the tab closes.
      if (error) {
        storage.failures++;
        console.error('The saved game could not be read from the browser storage: ' + error);
      }
      storage.ready = true;
      Module.removeRunDependency('lopkin-storage');
    });
  }

  function syncStorage() {
    if (!storage.ready) return;
    if (storage.syncing) {
      storage.again = true;
      return;
    }
    storage.syncing = true;
    Module.FS.syncfs(false, (error) => {
      storage.syncing = false;
      if (error) {
        storage.failures++;
        console.error('The game could not be saved in the browser storage: ' + error);
      } else {
        storage.syncs++;
      }
      if (storage.again) {
        storage.again = false;
        syncStorage();
      }
    });
  }

  // --- sound -----------------------------------------------------------------
  // Browsers start sound only from a user's gesture: the first touch, click
  // or key resumes SDL's audio context.
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  const kGestures = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  function unlockAudio() {
    const ctx = audioContext();
    if (!ctx) return;
    if (ctx.state !== 'running') {
      ctx.resume().then(() => {
        if (ctx.state === 'running') kGestures.forEach((g) => window.removeEventListener(g, unlockAudio, true));
      }, () => {});
    }
  }
  kGestures.forEach((g) => window.addEventListener(g, unlockAudio, true));

  // --- full screen -----------------------------------------------------------
  const root = document.documentElement;
  const requestFullscreen = root.requestFullscreen || root.webkitRequestFullscreen;
  const fullscreenElement = () => document.fullscreenElement || document.webkitFullscreenElement;
  // The button sits in a free corner of the title screen; elsewhere it
  // would cover the game's own controls.
  const kFullscreenScene = 'MainScreen';
  let scene = '';
  function updateFullscreenButton() {
    fullscreenButton.hidden = !requestFullscreen || !(document.fullscreenEnabled || document.webkitFullscreenEnabled) ||
                              !!fullscreenElement() || scene !== kFullscreenScene;
  }
  fullscreenButton.addEventListener('click', () => {
    unlockAudio();
    const done = requestFullscreen.call(root, { navigationUI: 'hide' });
    Promise.resolve(done).then(() => {
      // Phones turn to landscape where the browser allows it.
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
    }, () => {});
    canvas.focus();
  });
  document.addEventListener('fullscreenchange', updateFullscreenButton);
  document.addEventListener('webkitfullscreenchange', updateFullscreenButton);

  // A long press would open the browser's menu over the game.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // --- what the game calls, and the status hook ------------------------------
  const page = {
    syncStorage,
    sceneShown(name) {
      scene = name;
      updateFullscreenButton();
    },
    // The game has stopped: the player chose Exit, or a problem ended it.
    ended(problem) {
      show(problem ? 'The game stopped: ' + problem + '. Reload the page to start it again.'
                   : 'Thanks for playing. Reload the page to play again.');
    },
    // The scene, the objects in it and the page's own state, for tests and
    // for a look from the browser's console: Module.lopkin.status()
    status() {
      const game = Module.calledRun ? JSON.parse(Module.ccall('lopkin_status', 'string', [], [])) : { scene: '' };
      const ctx = audioContext();
      game.audio = ctx ? ctx.state : 'none';
      game.storage = { ready: storage.ready, syncing: storage.syncing || storage.again, syncs: storage.syncs,
                       failures: storage.failures };
      const box = canvas.getBoundingClientRect();
      game.canvas = { width: canvas.width, height: canvas.height, pageWidth: box.width, pageHeight: box.height };
      return game;
    },
    // The centre of the on-screen control of that name in page pixels, or
    // null when it is not on screen.
    locate(name) {
      if (!Module.calledRun) return null;
      const at = Module.ccall('lopkin_locate', 'string', ['string'], [name]);
      if (!at) return null;
      const [x, y] = JSON.parse(at);
      const box = canvas.getBoundingClientRect();
      return { x: box.left + x * box.width / canvas.width, y: box.top + y * box.height / canvas.height };
    },
  };

  return {
    canvas,
    lopkin: page,
    preRun: [mountStorage],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // Emscripten reports the download here ("Downloading data... (5/17)").
    setStatus: (text) => {
      if (!page.started) show(text.replace(/\(\d+\/\d+\)/, '').trim() || 'Loading…');
    },
    onRuntimeInitialized: () => {
      page.started = true;
      show('');
      updateFullscreenButton();
    },
    onAbort: (what) => show('The game stopped: ' + what),
  };
})();
