// One game per browser profile: a second tab waits on a card while the first plays, "Play here"
// takes the game over, and the tab that lost it writes nothing more.
import { check, command, launch, newProfile, openAsReturningPlayer, phonePage, sleep, snapshot, waitFor,
         waitForTab } from "./support.mjs";

const onCard = (page) => page.evaluate(() => {
  const card = document.getElementById("other-tab");
  return !card.hidden && card.textContent.includes("Tessaplot is open in another tab") &&
         document.getElementById("play-here")?.textContent === "Play here";
});

export async function twoTabs(url) {
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const first = await phonePage(browser);
    await openAsReturningPlayer(first, url);
    await waitForTab(first, "active");
    await command(first, "setpref diamond 140");

    const second = await phonePage(browser);
    await second.goto(url);
    await waitForTab(second, "waiting");
    check(await onCard(second), "a second tab shows the other-tab card with its Play here button");
    check((await snapshot(first)).tab === "active", "the first tab goes on playing");

    await second.bringToFront();
    await second.click("#play-here");
    await waitForTab(second, "active");
    let s = await waitFor(second, "the pack screen in the second tab", (s) => s.screen === "PACKSELECTION");
    check(s.prefs.diamond === 140, "Play here plays from what the first tab stored");
    await waitForTab(first, "waiting");
    check(await onCard(first), "the first tab shows the card once the second took the game");

    // What the first tab's old game does now is never stored; the second tab's coins stay.
    await command(first, "setpref diamond 5");
    await command(second, "setpref diamond 160");
    await sleep(1000);
    await first.bringToFront();
    await first.click("#play-here");
    await waitForTab(first, "active");
    s = await waitFor(first, "the pack screen back in the first tab", (s) => s.screen === "PACKSELECTION");
    check(s.prefs.diamond === 160, `the first tab takes the game back with the second tab's coins (${s.prefs.diamond})`);
    await waitForTab(second, "waiting");
  } finally {
    await browser.close();
    profile.remove();
  }
}
