// The web app in headless Chromium, on a phone-sized touch screen: the first-run panel is
// accepted by a tap, a square is painted by touch, two fingers zoom a 20 x 20 board and a square
// of the zoomed view is painted, a reload finds what was stored, and a second
// visit starts with the network off. Also reports the start-up times and a drag's frame time.
//   node browser_test.mjs [BUILD_DIR]   (default ../../build/web; Chromium from $CHROMIUM or PATH)
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(process.argv[2] || path.join(here, "../../build/web"));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("Chromium is not on PATH (apt-get install chromium, or set CHROMIUM)");
}

// The build's files over HTTP on an ephemeral port of 127.0.0.1; stop() takes the network away.
async function serve(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                  ".webmanifest": "application/manifest+json", ".png": "image/png" };
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://host").pathname);
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep)) { response.writeHead(403).end(); return; }
    fs.readFile(file, (error, data) => {
      if (error) { response.writeHead(404).end(); return; }
      response.writeHead(200, { "content-type": types[path.extname(file)] || "application/octet-stream" });
      response.end(data);
    });
  });
  server.on("connection", (socket) => { sockets.add(socket); socket.on("close", () => sockets.delete(socket)); });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => new Promise((resolve) => { for (const s of sockets) s.destroy(); server.close(resolve); }),
  };
}

function check(condition, message) {
  if (!condition) throw new Error(message);
  console.log(`ok - ${message}`);
}

const snapshot = (page) => page.evaluate(() => window.tessaplot.snapshot());
const command = (page, line) => page.evaluate((l) => window.tessaplot.command(l), line);

// Waits (in real time: the page draws at the display's pace) until the snapshot passes `test`.
async function waitFor(page, what, test, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < deadline) {
    last = await page.evaluate(() => window.tessaplot && window.tessaplot.ready ? window.tessaplot.snapshot() : null);
    if (last && test(last)) return last;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}; last snapshot: ${JSON.stringify(last)?.slice(0, 600)}`);
}

// A canvas point (design units, top-left origin) → a point of the page, through the letterbox of
// the canvas the snapshot names (it takes the page's shape).
async function toPage(page, point) {
  const canvas = (await snapshot(page)).canvas;
  return page.evaluate(({ x, y, width, height }) => {
    const scale = Math.min(innerWidth / width, innerHeight / height);
    return { x: (innerWidth - width * scale) / 2 + x * scale, y: (innerHeight - height * scale) / 2 + y * scale };
  }, { ...point, ...canvas });
}

async function tapButton(page, handler, nth = 0) {
  const shown = (await snapshot(page)).buttons.filter((b) => b.handler === handler);
  if (shown.length <= nth) throw new Error(`no button ${handler} #${nth} is shown`);
  const at = await toPage(page, shown[nth]);
  await page.touchscreen.tap(at.x, at.y);
}

function squareCentre(board, column, row) {
  const f = board.frame;
  return { x: f.x + (column + 0.5) * f.width / board.width, y: f.y + (row + 0.5) * f.height / board.height };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const worst = (values) => Math.max(...values);

// A tall phone: the canvas takes its shape and a tap at a listed button lands. On its side the
// phone shows the turn-upright card over the paused game, which takes no touches; upright again,
// the game goes on where it was.
async function screenShapes(browser, url) {
  const page = await browser.newPage();
  try {
    page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
    await page.goto(url);
    let s = await waitFor(page, "the pack screen on a tall phone", (s) => s.screen === "PACKSELECTION");
    check(s.canvas.width === 1080 && Math.abs(s.canvas.height - 915 * 1080 / 412) < 1,
          `the canvas takes the tall phone's shape (${JSON.stringify(s.canvas)})`);
    check(s.rotate === false && s.safeArea && s.buttons.every((b) => b.width >= 132 && b.height >= 132),
          "upright: no card, a safe area, touch areas of at least 132 units");

    await page.setViewport({ width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
    s = await waitFor(page, "the turn-upright card", (s) => s.rotate === true, 5);
    const card = await page.evaluate(() => {
      const element = document.getElementById("rotate");
      return { shown: getComputedStyle(element).display !== "none", text: element.textContent };
    });
    check(card.shown && card.text === "Turn your phone upright to play", "on its side the phone shows the card");
    await page.touchscreen.tap(100, 200);  // where the gear would be: the card takes it
    await sleep(500);
    s = await snapshot(page);
    check(!s.popups?.includes("SETTING") && s.screen === "PACKSELECTION", "no touch reaches the paused game");

    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
    s = await waitFor(page, "the game again", (s) => s.rotate === false, 5);
    // A tap at the listed gear lands on the tall canvas.
    await tapButton(page, "CurrencyOverlay.OnBackClicked");
    s = await waitFor(page, "the settings after turning back", (s) => s.popups?.includes("SETTING"), 5);
    check(s.screen === "PACKSELECTION", "upright again the game goes on where it was, and takes taps");
  } finally {
    await page.close();
  }
}

// Drags one finger along the middle row of the first level of `pack`, a square a frame.
async function measureDrag(page, pack) {
  await command(page, `level ${pack} 0`);
  const s = await waitFor(page, "a 20 × 20 board", (s) => s.board?.frame && s.board.width === 20 && s.board.height === 20);
  const row = 10;
  const points = [];
  for (let column = 0; column < 20; ++column) points.push(await toPage(page, squareCentre(s.board, column, row)));
  // The page's own frame times: the game's work in each, and the beats of the display.
  await page.evaluate(() => {
    window.tessaplot.frameTimes = [];
    const beats = (window.dragBeats = []);
    const beat = (now) => { beats.push(now); if (window.dragBeats === beats) requestAnimationFrame(beat); };
    requestAnimationFrame(beat);
  });
  await page.touchscreen.touchStart(points[0].x, points[0].y);
  for (const p of points.slice(1)) {
    await page.touchscreen.touchMove(p.x, p.y);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  }
  await page.touchscreen.touchEnd();
  const { work, beats } = await page.evaluate(() => {
    const result = { work: window.tessaplot.frameTimes, beats: window.dragBeats };
    window.tessaplot.frameTimes = null;
    window.dragBeats = null;
    return result;
  });
  const painted = (await snapshot(page)).board.cells.slice(row * 20, row * 20 + 20);
  check(/[^?]/.test(painted), `a drag marks squares of a row (${painted})`);
  const intervals = beats.slice(1).map((t, i) => t - beats[i]);
  return { frames: work.length, intervalMs: median(intervals), workMedianMs: median(work), workWorstMs: worst(work) };
}

// Two fingers pinch the 20 × 20 board open about its centre (touch events straight to the page,
// as a phone sends them), then one finger paints a square of the zoomed view.
async function pinchAndPaint(page) {
  let s = await waitFor(page, "a 20 × 20 board at the whole board", (s) => s.board?.view?.zoom === 1 && s.board.width === 20);
  const before = s.board.cells;
  const f = s.board.frame;
  const centre = await toPage(page, { x: f.x + f.width / 2, y: f.y + f.height / 2 });
  const cdp = await page.createCDPSession();
  const fingers = (spread) => [{ x: centre.x - spread, y: centre.y, id: 1 }, { x: centre.x + spread, y: centre.y, id: 2 }];
  const nextFrame = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(30) });
  await nextFrame();
  for (let step = 1; step <= 10; ++step) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(30 + 6 * step) });
    await nextFrame();
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  s = await waitFor(page, "the zoomed board", (s) => s.board.view.zoom > 1.5, 5);
  check(s.board.view.zoom > 1.5 && s.board.view.columns < 20, `two fingers zoom the board (${JSON.stringify(s.board.view)})`);
  check(s.board.cells === before && s.board.stroke === 0, "the pinch takes no stroke");

  // A square inside the view, not yet decided, under one finger.
  const { column, row } = s.board.view;
  let target = null;
  for (let y = row + 1; y < row + s.board.view.rows - 1 && !target; ++y)
    for (let x = column + 1; x < column + s.board.view.columns - 1 && !target; ++x)
      if (s.board.cells[y * 20 + x] === "?") target = { x, y };
  check(target !== null, "the view shows an undecided square");
  const at = await toPage(page, squareCentre(s.board, target.x, target.y));
  await page.touchscreen.tap(at.x, at.y);
  s = await waitFor(page, "the square painted while zoomed", (s) => s.board.cells[target.y * 20 + target.x] !== "?", 5);
  check(s.board.view.zoom > 1.5, `a tap on the zoomed board marks square ${target.x} ${target.y} and keeps the zoom`);
}

async function main() {
  const site = await serve(root);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tessaplot-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args });
  const figures = {};
  try {
    const page = await browser.newPage();
    page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

    // First visit: the first-run panel, accepted by a tap.
    await page.goto(site.url);
    let s = await waitFor(page, "the first-run panel", (s) => s.buttons?.some((b) => b.handler === "SceneLoader.AcceptClicked"));
    await tapButton(page, "SceneLoader.AcceptClicked");
    s = await waitFor(page, "the guided puzzle", (s) => s.screen === "GAME");
    check(s.prefs.firstSplash === 0, "a tap accepts the first-run panel");
    await page.evaluate(() => navigator.serviceWorker.ready);

    // A returning player, past the guided puzzle, starts on the pack screen.
    check(await command(page, "setpref finishTut 1") === 0, "the page runs a harness line");
    await page.reload();
    s = await waitFor(page, "the pack screen", (s) => s.screen === "PACKSELECTION");
    figures.packScreenMs = await page.evaluate(() => performance.now());
    figures.firstFrameMs = await page.evaluate(() => window.tessaplot.firstFrameAt);
    check(s.prefs.firstSplash === 0 && !s.buttons.some((b) => b.handler === "SceneLoader.AcceptClicked"),
          "after a reload the accepted panel stays away");

    // A square painted by touch on the first level of the first pack.
    check(await command(page, `level ${s.packs[0].id} 0`) === 0, "the first level opens");
    s = await waitFor(page, "the board", (s) => s.board?.frame && s.level?.pen === "paint" && !s.level.tutorial);
    const at = await toPage(page, squareCentre(s.board, 0, 0));
    await page.touchscreen.tap(at.x, at.y);
    s = await waitFor(page, "the painted square", (s) => s.board.cells[0] !== "?", 5);
    const painted = s.board.cells[0];
    check(painted !== "?", `a touch paints the top-left square ("${painted}")`);

    // Reloading saves the attempt on the way out; the level opens again as it was left.
    const level = `level ${s.level.pack} ${s.level.index}`;
    await page.reload();
    s = await waitFor(page, "the pack screen again", (s) => s.screen === "PACKSELECTION");
    check(Object.keys(s.prefs).some((k) => k === `${s.packs[0].id}0`), "the attempt is in the store after the reload");
    await command(page, level);
    s = await waitFor(page, "the saved board", (s) => s.board?.frame);
    check(s.board.cells[0] === painted, "the reopened level shows the painted square");

    // The frames of a drag across a 20 × 20 board: their pace and the game's work in each.
    figures.drag = await measureDrag(page, "science");
    await pinchAndPaint(page);

    await screenShapes(browser, site.url);

    // Offline: a second visit with the server gone starts from the service worker's cache.
    await site.stop();
    await page.reload();
    s = await waitFor(page, "the pack screen offline", (s) => s.screen === "PACKSELECTION");
    check(s.screen === "PACKSELECTION", "with the network off the game starts from the offline cache");
  } finally {
    await browser.close();
    await site.stop().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const bytes = fs.readdirSync(root).reduce((sum, name) => sum + fs.statSync(path.join(root, name)).size, 0);
  console.log(`figures: download ${(bytes / 1e6).toFixed(1)} MB, first frame ${figures.firstFrameMs?.toFixed(0)} ms,` +
              ` pack screen ${figures.packScreenMs?.toFixed(0)} ms after navigation;` +
              ` drag on 20x20: ${figures.drag.frames} frames, ${figures.drag.intervalMs.toFixed(1)} ms apart (median),` +
              ` game work ${figures.drag.workMedianMs.toFixed(2)} ms median, ${figures.drag.workWorstMs.toFixed(2)} ms worst`);
}

main().catch((error) => {
  console.error(`not ok - ${error.message}`);
  process.exit(1);
});
