// A shared link: "index.html#p=CODE" opens the puzzle of the code on the game screen, and a
// stroke plays it there.
import { check, launch, newProfile, openAsReturningPlayer, phonePage, squareCentre, toPage, waitFor } from "./support.mjs";

// A 5 × 5 plus: row 2 and column 2.
const kPlusCode = "TAAQnyEfOf";

export async function sharedLink(url) {
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const page = await phonePage(browser);
    await openAsReturningPlayer(page, url);
    await page.goto(`${url}index.html#p=${kPlusCode}`);
    await page.reload();  // the link is read as the game starts
    let s = await waitFor(page, "the shared puzzle", (s) => s.screen === "GAME" && s.board?.frame && s.level?.pack === "shared");
    const plus = [[1], [1], [5], [1], [1]];
    check(s.board.width === 5 && s.board.height === 5 &&
          JSON.stringify(s.board.clues) === JSON.stringify({ columns: plus, rows: plus }),
          "a shared link opens the puzzle of its code on the game screen");
    const at = await toPage(page, squareCentre(s.board, 2, 2));
    await page.touchscreen.tap(at.x, at.y);
    s = await waitFor(page, "the painted square", (s) => s.board.cells[12] !== "?", 5);
    check(s.board.cells[12] === "O", `a touch paints the shared puzzle's middle square ("${s.board.cells[12]}")`);
  } finally {
    await browser.close();
    profile.remove();
  }
}
