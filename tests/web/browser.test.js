'use strict';
// The browser build played in a real browser, as a phone opens it: Debian's
// Chromium headless, driven through its DevTools protocol by playwright-core,
// a phone-sized landscape page with touch. It taps through the title, New
// game, Skip and a companion into 1-1, holds the right arrow and taps jump
// with a second finger, reloads and finds Continue offered, and checks that
// a damaged save file is kept aside in the browser's storage.
//
//   node tests/web/browser.test.js --site build-web/site [--out DIR] [--screens DIR]
//
// --out receives the screenshots and the browser's console (default
// build-web/browser-test); --screens also copies the screenshots there (the
// docs). CHROMIUM names the browser when it is not "chromium" on PATH.
// What the game shows is read through its status hook (Module.lopkin.status
// and .locate in web/page.js).
const { chromium } = require('playwright-core');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

// A phone held sideways, in CSS pixels.
const kViewport = { width: 844, height: 390 };
const kDeviceScale = 2;
// How long one step may take before the test gives up on it (the browser
// draws in software here, so the game may run slowly; nothing is timed).
const kStepTimeoutMs = 60000;
const kPollMs = 100;
const kDataFolder = '/libsdl/Lopkin/LopkinsRescue';

function options() {
  const args = process.argv.slice(2);
  const value = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  return {
    site: path.resolve(value('--site', 'build-web/site')),
    out: path.resolve(value('--out', 'build-web/browser-test')),
    screens: value('--screens', '') ? path.resolve(value('--screens', '')) : '',
  };
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', 'command -v "$0"', name], { encoding: 'utf8' }).trim();
    } catch (e) {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to the browser)');
}

// The folder served on a free loopback port by the project's own server.
function startServer(site) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(__dirname, '..', '..', 'scripts', 'web-serve.py'), '--port', '0', '--dir', site],
                         { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, LOPKIN_SERVE_QUIET: '1' } });
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/at (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (m) resolve({ server, url: m[1] });
    });
    server.on('exit', (code) => reject(new Error('the web server stopped (' + code + ')')));
  });
}

class Phone {
  constructor(page, cdp, out) {
    this.page = page;
    this.cdp = cdp;
    this.out = out;
    this.shots = [];
  }

  // Runs an expression in the page through DevTools without counting as a
  // user's gesture (Playwright's own evaluate does), so that only the test's
  // touches can start the sound.
  async run(expression) {
    const r = await this.cdp.send('Runtime.evaluate', { expression, returnByValue: true, userGesture: false });
    if (r.exceptionDetails) throw new Error(`in the page: ${expression}: ${r.exceptionDetails.exception ? r.exceptionDetails.exception.description : r.exceptionDetails.text}`);
    return r.result.value;
  }

  status() {
    return this.run("window.Module && Module.lopkin ? Module.lopkin.status() : { scene: '' }");
  }

  // Polls the status until test(status) holds; the failure names what was
  // awaited and what the game showed last.
  async waitFor(what, test, timeoutMs = kStepTimeoutMs) {
    const end = Date.now() + timeoutMs;
    let last = null;
    for (;;) {
      last = await this.status();
      const found = await test(last);
      if (found) return found;
      if (Date.now() > end) {
        await this.screenshot('failure');
        const h = hero(last);
        const at = h ? `, the hero ${h.name} at ${h.position} in state ${h.state}` : '';
        const flags = Object.entries(last.values || {}).filter(([k]) => /^(Direction|JumpButton)\./.test(k))
          .map(([k, v]) => `${k}=${v}`).join(' ');
        throw new Error(`waited for ${what}; the game showed scene "${last.scene}"${at}; ${flags} ` +
                        '(the last picture is failure.png)');
      }
      await this.page.waitForTimeout(kPollMs);
    }
  }

  async scene(name) {
    await this.waitFor(`scene "${name}"`, (s) => s.scene === name);
  }

  locate(name) {
    return this.run(`Module.lopkin.locate(${JSON.stringify(name)})`);
  }

  files() {
    return this.run(`Module.FS.readdir(${JSON.stringify(kDataFolder)})`);
  }

  async waitForControl(name) {
    const end = Date.now() + kStepTimeoutMs;
    for (;;) {
      const at = await this.locate(name);
      if (at) return at;
      if (Date.now() > end) throw new Error(`the control "${name}" never came on screen`);
      await this.page.waitForTimeout(kPollMs);
    }
  }

  // Fingers as the phone's touch screen reports them: each point is one
  // finger (id), all of those held at once in one event.
  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id === undefined ? i : p.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  async tap(name) {
    const at = await this.waitForControl(name);
    await this.touch('touchStart', [at]);
    await this.page.waitForTimeout(80);
    await this.touch('touchEnd', []);
    return at;
  }

  // A mouse click, as a desktop browser sends it.
  async click(name) {
    const at = await this.waitForControl(name);
    await this.page.mouse.click(at.x, at.y, { delay: 80 });
  }

  // Taps the control until the game reaches the scene (a tap during a fade
  // or an animation may be ignored by the game, as on a phone).
  async tapInto(name, scene, how = 'tap') {
    const end = Date.now() + kStepTimeoutMs;
    for (;;) {
      await (how === 'click' ? this.click(name) : this.tap(name));
      try {
        await this.waitFor(`scene "${scene}" after tapping ${name}`, (s) => s.scene === scene, 4000);
        return;
      } catch (e) {
        if (Date.now() > end) throw e;
      }
    }
  }

  async screenshot(name) {
    const file = path.join(this.out, name + '.png');
    await this.page.screenshot({ path: file, scale: 'css' });
    this.shots.push(file);
  }
}

function hero(status) {
  return (status.objects || []).find((o) => o.tag === 'Player');
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function openPhone(browser, url, out, log) {
  const context = await browser.newContext({ viewport: kViewport, deviceScaleFactor: kDeviceScale, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on('console', (m) => log.push(`[${m.type()}] ${m.text()}`));
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  await page.goto(url);
  return { context, phone: new Phone(page, cdp, out), errors };
}

async function play(phone) {
  const { page } = phone;
  await phone.scene('MainScreen');
  const before = await phone.status();
  const c = before.canvas;
  check(c.pageWidth === kViewport.width && c.pageHeight === kViewport.height,
        `the canvas covers ${c.pageWidth}x${c.pageHeight}, not the whole ${kViewport.width}x${kViewport.height} page`);
  check(c.width === kViewport.width * kDeviceScale && c.height === kViewport.height * kDeviceScale,
        `the canvas has ${c.width}x${c.height} pixels, not the screen's ${kDeviceScale} per page unit`);
  check(before.audio !== 'running', `sound ran before any touch (audio "${before.audio}")`);

  // The title: a tap, then the buttons come in one by one.
  await phone.tap('TapToStart');
  await phone.waitFor('the sound to start at the first touch', (s) => s.audio === 'running');
  await phone.waitForControl('Exit');
  check(!(await phone.locate('Continue')), 'Continue was offered without a saved game');
  await phone.screenshot('web-title');

  // The full-screen button, in a corner of the title screen.
  const button = await phone.run(`(() => { const b = document.getElementById('fullscreen').getBoundingClientRect();
                                           return b.width > 0 ? { x: b.x + b.width / 2, y: b.y + b.height / 2 } : null; })()`);
  check(button, 'no full-screen button on the title screen');
  await phone.touch('touchStart', [button]);
  await phone.touch('touchEnd', []);
  await phone.waitFor('the page in full screen, without its button', async () =>
    phone.run("!!document.fullscreenElement && document.getElementById('fullscreen').hidden"));
  await phone.run('document.exitFullscreen()');
  await phone.waitFor('the page out of full screen', async () => phone.run('!document.fullscreenElement'));

  // The mouse works too (its positions are in page units, the picture's in
  // the screen's pixels).
  await phone.tapInto('NewGame', 'Intro', 'click');
  await phone.tapInto('SkipButton', 'Companion');
  await phone.waitForControl('Quadle');
  await phone.screenshot('web-companion');
  await phone.tapInto('Quadle', 'SceneLoader');
  await phone.scene('1-1');

  // The opening curtain covers the controls until it has gone; a finger put
  // down on it would not press what lies under it.
  await phone.waitFor('the level opened', (s) => !(s.objects || []).some((o) => o.name === 'LevelEntrance'));
  const right = await phone.waitForControl('RightArrow');
  const jump = await phone.waitForControl('JumpButton');
  const ground = await phone.waitFor('the rabbit standing on the ground', (s) => {
    const h = hero(s);
    return h && h.state === 'Idle' ? h : null;
  });

  // One finger holds the right arrow...
  await phone.touch('touchStart', [{ ...right, id: 1 }]);
  const running = await phone.waitFor('the rabbit running right', (s) => {
    const h = hero(s);
    return h && h.position[0] > ground.position[0] + 0.5 ? h : null;
  });
  // ...and a second one taps jump while the first stays down.
  await phone.touch('touchStart', [{ ...right, id: 1 }, { ...jump, id: 2 }]);
  await phone.waitFor('the right arrow and jump held together', (s) => s.values &&
    s.values['Direction.dirRight'] === true && s.values['JumpButton.canJump'] === false);
  await phone.waitFor('the rabbit in the air, still going right', (s) => {
    const h = hero(s);
    return h && h.position[1] > ground.position[1] + 0.3 && h.position[0] > running.position[0] ? h : null;
  });
  await phone.screenshot('web-1-1-jump');
  await phone.touch('touchEnd', []);
  await phone.waitFor('the fingers lifted', (s) => s.values && s.values['Direction.dirRight'] === false);
  check(await phone.run("document.getElementById('fullscreen').hidden"), 'the full-screen button covers the level');

  // A keyboard works beside the touch screen.
  const landed = await phone.waitFor('the rabbit back on the ground', (s) => {
    const h = hero(s);
    return h && h.state === 'Idle' ? h : null;
  });
  await page.keyboard.down('ArrowLeft');
  await phone.waitFor('the rabbit running left on the keyboard', (s) => {
    const h = hero(s);
    return h && h.position[0] < landed.position[0] - 0.5;
  });
  await page.keyboard.up('ArrowLeft');

  // Held upright, the phone shows the game letterboxed: the canvas still
  // fills the page, the picture keeps its shape in the middle.
  await page.setViewportSize({ width: kViewport.height, height: kViewport.width });
  const upright = await phone.waitFor('the picture letterboxed in an upright page', (s) =>
    s.canvas.pageWidth === kViewport.height && s.canvas.pageHeight === kViewport.width && s.viewport[1] > 0 ? s : null);
  const [, top, width, height] = upright.viewport;  // canvas pixels
  check(width === upright.canvas.width && top * 2 + height <= upright.canvas.height + 1,
        'the picture does not sit between two bars: ' + upright.viewport);
  await phone.screenshot('web-upright');
  await page.setViewportSize(kViewport);
  await phone.waitFor('the picture filling the page again', (s) => s.canvas.pageWidth === kViewport.width && s.viewport[1] === 0);

  // The companion screen wrote the save file; it must be in IndexedDB.
  await phone.waitFor('the browser storage to be written', (s) => s.storage.syncs > 0 && !s.storage.syncing);
  const files = await phone.files();
  check(files.includes('save.vtq'), 'no save file in the data folder: ' + files.join(', '));

  // A reload is a new start of the game: Continue is offered.
  await page.reload();
  await phone.scene('MainScreen');
  await phone.tap('TapToStart');
  await phone.waitForControl('Exit');
  check(await phone.locate('Continue'), 'Continue was not offered after a reload');
  await phone.screenshot('web-title-continue');

  // A damaged save file: the game keeps it aside (and says so) instead of
  // writing over it, and the copy is still there after another reload.
  await phone.run(`Module.FS.writeFile(${JSON.stringify(kDataFolder + '/save.vtq')}, 'not a saved game');
                   Module.lopkin.syncStorage();`);
  await phone.waitFor('the damaged file in the browser storage', (s) => !s.storage.syncing);
  await page.reload();
  await phone.scene('MainScreen');
  await phone.waitFor('the title to settle its storage', (s) => !s.storage.syncing && s.storage.ready);
  await page.reload();
  await phone.scene('MainScreen');
  const kept = await phone.files();
  check(kept.some((f) => f.startsWith('save.vtq.damaged-')), 'the damaged save file was not kept: ' + kept.join(', '));
  check(kept.includes('save.vtq'), 'no fresh save file beside the damaged one: ' + kept.join(', '));
  await phone.tap('TapToStart');
  await phone.waitForControl('Exit');
  check(!(await phone.locate('Continue')), 'Continue was offered from a damaged save file');

  // Exit ends the game, and the page says so instead of a frozen picture.
  await phone.tap('Exit');
  await phone.waitFor('the page to say the game has ended', async () =>
    phone.run("!document.getElementById('message').hidden && !Module.lopkin.status().scene"));
}

async function main() {
  const opts = options();
  fs.mkdirSync(opts.out, { recursive: true });
  const { server, url } = await startServer(opts.site);
  const isRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    // Chromium refuses to start as root with its sandbox; everyone else keeps it.
    chromiumSandbox: !isRoot,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
           '--disable-quic', '--autoplay-policy=document-user-activation-required'],
  });
  const log = [];
  let failed = null;
  let shots = [];
  try {
    const { phone, errors } = await openPhone(browser, url, opts.out, log);
    try {
      await play(phone);
    } finally {
      shots = phone.shots;
    }
    check(errors.length === 0, 'errors on the page: ' + errors.join('; '));
  } catch (e) {
    failed = e;
  } finally {
    fs.writeFileSync(path.join(opts.out, 'console.txt'), log.join('\n') + '\n');
    await browser.close();
    server.kill();
  }
  if (opts.screens) {
    fs.mkdirSync(opts.screens, { recursive: true });
    for (const f of shots) fs.copyFileSync(f, path.join(opts.screens, path.basename(f)));
  }
  if (failed) {
    console.error('browser test: ' + failed.message);
    console.error('(screenshots and the console in ' + opts.out + ')');
    process.exit(1);
  }
  console.log('browser test: passed (screenshots in ' + opts.out + ')');
}

main().catch((e) => {
  console.error('browser test: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
