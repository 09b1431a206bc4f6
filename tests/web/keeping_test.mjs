// What the player earned outlives the browser: a stroke is stored before a browser killed 1.5 s
// later dies, and a full localStorage never brings an older copy back.
import { check, command, launch, newProfile, openAsReturningPlayer, openFirstLevel, phonePage, sleep, squareCentre,
         toPage, waitFor } from "./support.mjs";

export async function killedAfterStroke(url) {
  const profile = newProfile();
  try {
    let browser = await launch(profile);
    let page = await phonePage(browser);
    await openAsReturningPlayer(page, url);
    let s = await openFirstLevel(page);
    const level = `level ${s.level.pack} ${s.level.index}`;
    const at = await toPage(page, squareCentre(s.board, 0, 0));
    await page.touchscreen.tap(at.x, at.y);
    s = await waitFor(page, "the painted square", (s) => s.board.cells[0] !== "?", 5);
    const painted = s.board.cells[0];
    await sleep(1500);
    browser.process().kill("SIGKILL");  // no pagehide, no unload: the browser just dies
    await new Promise((resolve) => browser.process().once("exit", resolve));

    browser = await launch(profile);
    try {
      page = await phonePage(browser);
      await page.goto(url);
      await waitFor(page, "the pack screen after the kill", (s) => s.screen === "PACKSELECTION");
      await command(page, level);
      s = await waitFor(page, "the kept board", (s) => s.board?.frame);
      check(s.board.cells[0] === painted, `a browser killed 1.5 s after a stroke keeps it ("${s.board.cells[0]}")`);
    } finally {
      await browser.close();
    }
  } finally {
    profile.remove();
  }
}

// Another key of the origin takes all of localStorage's room.
const fillLocalStorage = (page) => page.evaluate(() => {
  let chunk = "x".repeat(1 << 20);
  for (let i = 0; chunk.length > 16; ++i) {
    try {
      localStorage.setItem(`filler${i}`, chunk);
    } catch {
      chunk = chunk.slice(0, chunk.length / 2);
    }
  }
});

export async function fullLocalStorage(url) {
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const page = await phonePage(browser);
    const refused = [];
    page.on("console", (m) => { if (m.text().includes("localStorage refuses")) refused.push(m.type()); });
    await openAsReturningPlayer(page, url);
    await command(page, "setpref diamond 120");
    await sleep(700);
    await fillLocalStorage(page);
    await page.reload();
    let s = await waitFor(page, "the pack screen", (s) => s.screen === "PACKSELECTION");
    check(s.prefs.diamond === 120, "the coins stored before localStorage filled up are there");
    for (const coins of [130, 140]) {
      await command(page, `setpref diamond ${coins}`);
      await sleep(700);
    }
    await page.reload();
    s = await waitFor(page, "the pack screen after the full storage", (s) => s.screen === "PACKSELECTION");
    check(s.prefs.diamond === 140, `a full localStorage does not roll the coins back (${s.prefs.diamond})`);
    await page.reload();
    s = await waitFor(page, "the pack screen once more", (s) => s.screen === "PACKSELECTION");
    check(s.prefs.diamond === 140, "nor does the reload after it");
    check(refused.length >= 1 && refused.length <= 3 && refused.every((t) => t === "warn" || t === "warning"),
          `the refused copy is a warning once a visit (${refused.length} in 3 visits)`);
  } finally {
    await browser.close();
    profile.remove();
  }
}
