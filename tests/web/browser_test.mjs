// The web app in headless Chromium, on a phone-sized touch screen: the first-run panel is
// accepted by a tap, a square is painted by touch, a reload finds what was stored, the developer
// keys do nothing, an idle page rests, and a second visit starts with the network off. Then, each
// on a browser of its own: two tabs, a browser killed after a stroke, a full localStorage. Also
// reports the start-up times, a drag's frame time and the idle page's main-thread time.
//   node browser_test.mjs [BUILD_DIR]   (default ../../build/web; Chromium from $CHROMIUM or PATH)
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fullLocalStorage, killedAfterStroke } from "./keeping_test.mjs";
import { busySecondsPerSecond, check, command, launch, newProfile, phonePage, serve, sleep, snapshot, squareCentre,
         tapButton, toPage, waitFor } from "./support.mjs";
import { twoTabs } from "./tabs_test.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(process.argv[2] || path.join(here, "../../build/web"));
// A still screen may keep the main thread busy this share of the time at most.
const kIdleBusyMax = 0.1;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const worst = (values) => Math.max(...values);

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
    figures.idleBoard = await idleCost(page, "a still 20x20 board");
    await checkDeveloperKeys(page);
    await page.reload();
    await waitFor(page, "the pack screen", (s) => s.screen === "PACKSELECTION");
    figures.idlePacks = await idleCost(page, "the pack screen");

    // Each on a browser of its own, while this one rests.
    await twoTabs(site.url);
    await killedAfterStroke(site.url);
    await fullLocalStorage(site.url);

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
