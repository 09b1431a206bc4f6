// The web app in headless Chromium, on a phone-sized touch screen: the first-run panel is
// accepted by a tap, a square is painted by touch, two fingers zoom a 20 x 20 board and a square
// of the zoomed view is painted, a reload finds what was stored, the developer keys do nothing, an
// idle page rests, and a second visit starts with the network off. Then, each on a browser of its
// own: screen shapes (a tall phone, the landscape card), two tabs, a browser killed after a stroke,
// a full localStorage. Also reports the start-up times, a drag's frame time and the idle page's
// main-thread time.
//   node browser_test.mjs [BUILD_DIR]   (default ../../build/web; Chromium from $CHROMIUM or PATH)
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fullLocalStorage, killedAfterStroke } from "./keeping_test.mjs";
import { sharedLink } from "./shared_link_test.mjs";
import { busySecondsPerSecond, check, command, launch, newProfile, openAsReturningPlayer, phonePage, serve, sleep,
         snapshot, squareCentre, tapButton, toPage, waitFor } from "./support.mjs";
import { twoTabs } from "./tabs_test.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(process.argv[2] || path.join(here, "../../build/web"));
// A still screen may keep the main thread busy this share of the time at most.
const kIdleBusyMax = 0.1;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const worst = (values) => Math.max(...values);

// A tall phone: the canvas takes its shape and a tap at a listed button lands. On its side the
// phone shows the turn-upright card over the paused game, which takes no touches; upright again,
// the game goes on where it was.
async function screenShapes(url) {
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const page = await phonePage(browser);
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
    let s = await openAsReturningPlayer(page, url);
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
    await browser.close();
    profile.remove();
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

// On a resting page, the real F key does nothing (the player has no developer keys); the
// harness's `key F` still finishes the puzzle.
async function checkDeveloperKeys(page) {
  await page.keyboard.press("KeyF");
  await sleep(1000);
  const s = await snapshot(page);
  check(s.screen === "GAME" && s.level.result === false, "the F key does not finish the puzzle in the page");
  check(await command(page, "key F") === 0, "the harness's key F runs");
  await waitFor(page, "the level complete screen", (s) => s.screen === "COMPLETE", 10);
}

// The main thread's time on a still screen, after its entrance has settled.
async function idleCost(page, what) {
  await sleep(2000);
  const busy = await busySecondsPerSecond(page, 5);
  check(busy <= kIdleBusyMax, `idle on ${what}, the page is busy ${busy.toFixed(3)} s a second`);
  return busy;
}

async function main() {
  const site = await serve(root);
  const profile = newProfile();
  const browser = await launch(profile);
  const figures = {};
  try {
    const page = await phonePage(browser);
    const levels = { INFO: new Set(), WARNING: new Set(), ERROR: new Set() };
    const overlappingWrites = [];
    page.on("console", (m) => {
      const marked = /\[(INFO|WARNING|ERROR)\]/.exec(m.text());
      if (marked) levels[marked[1]].add(m.type());
      if (m.text().includes("syncfs operations in flight")) overlappingWrites.push(m.text());
    });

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

    check(levels.INFO.size > 0 && [...levels.INFO].every((t) => t === "info") &&
          [...levels.WARNING].every((t) => t === "warn" || t === "warning"),
          `log lines reach the console at their level (INFO: ${[...levels.INFO]}, WARNING: ${[...levels.WARNING]})`);

    check(overlappingWrites.length === 0, "writes to IndexedDB never overlap");

    // The frames of a drag across a 20 × 20 board: their pace and the game's work in each.
    figures.drag = await measureDrag(page, "science");
    await pinchAndPaint(page);
    figures.idleBoard = await idleCost(page, "a still 20x20 board");
    await checkDeveloperKeys(page);
    await page.reload();
    await waitFor(page, "the pack screen", (s) => s.screen === "PACKSELECTION");
    figures.idlePacks = await idleCost(page, "the pack screen");

    // Each on a browser of its own, while this one rests.
    await screenShapes(site.url);
    await twoTabs(site.url);
    await killedAfterStroke(site.url);
    await fullLocalStorage(site.url);
    await sharedLink(site.url);

    // Offline: a second visit with the server gone starts from the service worker's cache.
    await site.stop();
    await page.reload();
    s = await waitFor(page, "the pack screen offline", (s) => s.screen === "PACKSELECTION");
    check(s.screen === "PACKSELECTION", "with the network off the game starts from the offline cache");
  } finally {
    await browser.close();
    await site.stop().catch(() => {});
    profile.remove();
  }
  const sent = fs.readdirSync(root).filter((name) => !/\.(gz|br)$/.test(name));
  const bytes = sent.reduce((sum, name) => sum + fs.statSync(path.join(root, name)).size, 0);
  const compressed = sent.reduce((sum, name) => {
    const gz = path.join(root, `${name}.gz`);
    return sum + fs.statSync(fs.existsSync(gz) ? gz : path.join(root, name)).size;
  }, 0);
  console.log(`figures: download ${(bytes / 1e6).toFixed(1)} MB (${(compressed / 1e6).toFixed(1)} MB gzipped),` +
              ` first frame ${figures.firstFrameMs?.toFixed(0)} ms,` +
              ` pack screen ${figures.packScreenMs?.toFixed(0)} ms after navigation;` +
              ` drag on 20x20: ${figures.drag.frames} frames, ${figures.drag.intervalMs.toFixed(1)} ms apart (median),` +
              ` game work ${figures.drag.workMedianMs.toFixed(2)} ms median, ${figures.drag.workWorstMs.toFixed(2)} ms worst;` +
              ` idle main thread ${figures.idlePacks.toFixed(3)} s/s on the pack screen,` +
              ` ${figures.idleBoard.toFixed(3)} s/s on a still 20x20 board`);
}

main().catch((error) => {
  console.error(`not ok - ${error.message}`);
  process.exit(1);
});
