// The page around the game: hands the canvas to the game, turns the browser's back action into
// the back key, pauses the game while the page is hidden, starts sound on the first gesture,
// keeps one game per browser profile, wakes the resting game on input, registers the offline
// cache, and exposes the script harness as window.tessaplot for tests.
(function () {
  "use strict";

  // The screen's shape: the browser's safe area feeds the game's (a cut-out, a home indicator),
  // and a touch screen wider than tall shows the turn-upright card over the paused game.
  function screenShape() {
    const probe = document.getElementById("safe-area");
    const card = document.getElementById("rotate");
    const touch = window.matchMedia("(pointer: coarse)");
    const touchScreen = () => touch.matches || navigator.maxTouchPoints > 0;
    // A phone, not a tablet: its shorter side is under 600 CSS pixels.
    const phoneOnItsSide = () => touchScreen() && innerWidth > innerHeight && innerHeight < 600;
    let sentInsets = "", sentCard = null;
    const ready = () => running() && window.tessaplot.ready;
    const update = () => {
      if (!ready()) return;
      const style = getComputedStyle(probe);
      const insets = ["paddingTop", "paddingBottom", "paddingLeft", "paddingRight"].map((side) => parseFloat(style[side]) || 0);
      if (insets.join() !== sentInsets) {
        sentInsets = insets.join();
        Module._tessaplot_safe_area(...insets);
      }
      const sideways = phoneOnItsSide();
      card.classList.toggle("shown", sideways);
      if (sideways !== sentCard) {
        sentCard = sideways;
        Module._tessaplot_rotate_card(sideways ? 1 : 0);
      }
    };
    for (const kind of ["resize", "orientationchange"]) window.addEventListener(kind, update);
    touch.addEventListener("change", update);
    // The game starts after the page: look again until it draws, then on every change of shape.
    const untilReady = setInterval(() => { if (ready()) { clearInterval(untilReady); update(); } }, 100);
  }
  const canvas = document.getElementById("canvas");
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  const running = () => typeof Module !== "undefined" && Module.calledRun && Module._tessaplot_snapshot;

  const api = {
    // Milliseconds since navigation started, when the first frame was drawn.
    firstFrameAt: null,
    ready: false,
    // "active" while this tab plays the game, "waiting" while another tab of the browser does.
    tab: null,
    drewFirstFrame() {
      api.firstFrameAt = performance.now();
      api.ready = true;
    },
    // The harness's snapshot (the same keys as a headless run's `dump`) and which tab this is.
    snapshot() {
      const game = running() ? JSON.parse(Module.UTF8ToString(Module._tessaplot_snapshot())) : null;
      if (game) game.tab = api.tab;
      return game || (api.tab === "waiting" ? { tab: "waiting" } : null);
    },
    // Runs one harness line; the exit status a script of that line would have (0: it ran).
    command(line) {
      return running() ? Module.ccall("tessaplot_command", "number", ["string"], [String(line)]) : 2;
    },
  };
  window.tessaplot = api;

  window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: logLine,
  };

  // --- The console: each log line at its own level ---

  // The game's log lines carry "[INFO]", "[WARNING]" or "[ERROR]"; the further lines of a message
  // of several lines belong to the level of its first one.
  let logLevel = "warn";
  function logLine(text) {
    const marked = /\[(INFO|WARNING|ERROR)\]/.exec(text);
    if (marked) logLevel = { INFO: "info", WARNING: "warn", ERROR: "error" }[marked[1]];
    else if (/^tessaplot: /.test(text)) logLevel = "warn";
    console[logLevel](text);
  }

  // --- The browser's back action, the hidden page ---

  // The browser's back action is the game's back key: one history entry of our own catches it.
  history.replaceState({ tessaplot: "base" }, "");
  history.pushState({ tessaplot: "game" }, "");
  window.addEventListener("popstate", () => {
    if (running() && api.tab === "active") Module._tessaplot_back();
    history.pushState({ tessaplot: "game" }, "");
  });

  // Hidden or frozen, the game pauses as a phone app in the background does, and saves.
  const hidden = (isHidden) => {
    if (running() && api.tab === "active") Module._tessaplot_page_hidden(isHidden ? 1 : 0);
  };
  document.addEventListener("visibilitychange", () => hidden(document.hidden));
  document.addEventListener("freeze", () => hidden(true));
  document.addEventListener("resume", () => hidden(document.hidden));
  window.addEventListener("pagehide", () => hidden(true));
  window.addEventListener("pageshow", () => hidden(document.hidden));

  // --- Sound and the resting game wake on the player's input ---

  // Browsers let a page play sound only after a gesture: the first one wakes the audio.
  const wakeSound = () => {
    const context = typeof Module !== "undefined" && Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  };
  for (const kind of ["pointerdown", "touchend", "keydown"])
    window.addEventListener(kind, wakeSound, { capture: true, passive: true });

  screenShape();
  // A still screen stops the game's loop; any input runs it again to answer.
  const wakeGame = () => { if (running() && Module._tessaplot_wake) Module._tessaplot_wake(); };
  for (const kind of ["pointerdown", "pointermove", "pointerup", "pointercancel", "touchstart", "touchmove",
                      "touchend", "touchcancel", "mousedown", "mousemove", "mouseup", "wheel", "keydown", "keyup",
                      "focus", "blur"])
    window.addEventListener(kind, wakeGame, { capture: true, passive: true });
  window.addEventListener("resize", wakeGame);

  // --- One game per browser profile ---

  // Two tabs that each wrote their whole copy of the store would undo each other's progress: the
  // tab holding the lock plays, any other shows a card that can take the game over. A tab that
  // played before it was taken over reloads to take it back, so that it plays from what is stored.
  const kGameLock = "tessaplot-game";
  const kTakeOver = "tessaplot:take-over";
  let started = false;

  function startGame() {
    api.tab = "active";
    showOtherTabCard(false);
    if (started) return;
    started = true;
    const script = document.createElement("script");
    script.src = "tessaplot.js";
    document.body.appendChild(script);
  }

  function handOver() {
    api.tab = "waiting";
    if (running() && Module._tessaplot_hand_over) Module._tessaplot_hand_over();
    showOtherTabCard(true);
  }

  function holdGame(takeOver) {
    if (!navigator.locks) {  // a page without Web Locks (e.g. not a secure context) just plays
      startGame();
      return;
    }
    navigator.locks.request(kGameLock, takeOver ? { steal: true } : { ifAvailable: true }, (lock) => {
      if (!lock) {
        handOver();
        return undefined;
      }
      startGame();
      return new Promise(() => {});  // held for as long as the page lives
    }).catch(handOver);  // another tab took the game over
  }

  function showOtherTabCard(shown) {
    document.getElementById("other-tab").hidden = !shown;
  }

  document.getElementById("play-here").addEventListener("click", () => {
    if (!started) {
      holdGame(true);
      return;
    }
    sessionStorage.setItem(kTakeOver, "1");
    location.reload();
  });

  const takeOver = sessionStorage.getItem(kTakeOver) === "1";
  sessionStorage.removeItem(kTakeOver);
  holdGame(takeOver);

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("service_worker.js").catch((error) => console.warn("offline cache:", error));
})();
