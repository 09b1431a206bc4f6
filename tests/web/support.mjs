// What the browser tests share: the build served on 127.0.0.1, Debian's Chromium on a profile of
// the test's own, and the ways a test reads and touches the page.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("Chromium is not on PATH (apt-get install chromium, or set CHROMIUM)");
}

// The build's files over HTTP on an ephemeral port of 127.0.0.1, their gzip copies to a browser
// that accepts them, as scripts/web sends them; stop() takes the network away.
export async function serve(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                  ".webmanifest": "application/manifest+json", ".png": "image/png" };
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://host").pathname);
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep)) { response.writeHead(403).end(); return; }
    const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "") && fs.existsSync(`${file}.gz`);
    fs.readFile(gzip ? `${file}.gz` : file, (error, data) => {
      if (error) { response.writeHead(404).end(); return; }
      const headers = { "content-type": types[path.extname(file)] || "application/octet-stream" };
      if (gzip) headers["content-encoding"] = "gzip";
      response.writeHead(200, headers);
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

// A new profile folder; remove() deletes it.
export function newProfile() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tessaplot-chromium-"));
  return { folder, remove: () => fs.rmSync(folder, { recursive: true, force: true }) };
}

// Chromium on that profile (a second launch on the same one finds what the first stored).
export function launch(profile) {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile.folder}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args });
}

// A phone-sized tab of the browser.
export async function phonePage(browser) {
  const page = await browser.newPage();
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  await page.setViewport(kPhone);
  return page;
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
  console.log(`ok - ${message}`);
}

export const snapshot = (page) => page.evaluate(() => window.tessaplot.snapshot());
export const command = (page, line) => page.evaluate((l) => window.tessaplot.command(l), line);

// Waits (in real time: the page draws at the display's pace) until the snapshot passes `test`.
export async function waitFor(page, what, test, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < deadline) {
    last = await page.evaluate(() => window.tessaplot && window.tessaplot.ready ? window.tessaplot.snapshot() : null);
    if (last && test(last)) return last;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}; last snapshot: ${JSON.stringify(last)?.slice(0, 600)}`);
}

// Waits until the page says which tab it is.
export async function waitForTab(page, tab, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < deadline) {
    last = await page.evaluate(() => window.tessaplot && window.tessaplot.snapshot()?.tab);
    if (last === tab && (tab === "waiting" || await page.evaluate(() => window.tessaplot.ready))) return;
    await sleep(100);
  }
  throw new Error(`timed out waiting for the ${tab} tab; it is ${last}`);
}

// A canvas point (design units, top-left origin) → a point of the page, through the letterbox.
// A canvas point (design units, top-left origin) → a point of the page, through the letterbox of
// the canvas the snapshot names (it takes the page's shape).
export async function toPage(page, point) {
  const canvas = (await snapshot(page)).canvas;
  return page.evaluate(({ x, y, width, height }) => {
    const scale = Math.min(innerWidth / width, innerHeight / height);
    return { x: (innerWidth - width * scale) / 2 + x * scale, y: (innerHeight - height * scale) / 2 + y * scale };
  }, { ...point, ...canvas });
}

export async function tapButton(page, handler, nth = 0) {
  const shown = (await snapshot(page)).buttons.filter((b) => b.handler === handler);
  if (shown.length <= nth) throw new Error(`no button ${handler} #${nth} is shown`);
  const at = await toPage(page, shown[nth]);
  await page.touchscreen.tap(at.x, at.y);
}

export function squareCentre(board, column, row) {
  const f = board.frame;
  return { x: f.x + (column + 0.5) * f.width / board.width, y: f.y + (row + 0.5) * f.height / board.height };
}

// A returning player (first-run panel accepted, guided puzzle done) on the pack screen.
export async function openAsReturningPlayer(page, url) {
  await page.goto(url);
  await waitFor(page, "the game", () => true);
  await command(page, "setpref firstSplash 0");
  await command(page, "setpref finishTut 1");
  await sleep(500);  // the store reaches IndexedDB
  await page.reload();
  return waitFor(page, "the pack screen", (s) => s.screen === "PACKSELECTION");
}

// Opens the first level of the first pack and waits for its board.
export async function openFirstLevel(page) {
  const s = await snapshot(page);
  check(await command(page, `level ${s.packs[0].id} 0`) === 0, "the first level opens");
  return waitFor(page, "the board", (s) => s.board?.frame && s.level?.pen === "paint" && !s.level.tutorial);
}

// The main thread's busy time per second over `seconds` of a still page (CDP's TaskDuration).
export async function busySecondsPerSecond(page, seconds) {
  const session = await page.createCDPSession();
  await session.send("Performance.enable");
  const taskDuration = async () =>
    (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const before = await taskDuration();
  const began = Date.now();
  await sleep(seconds * 1000);
  const busy = (await taskDuration()) - before;
  const elapsed = (Date.now() - began) / 1000;
  await session.detach();
  return busy / elapsed;
}
