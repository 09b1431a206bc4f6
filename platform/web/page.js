// The page around the game: hands the canvas to the game, turns the browser's back action into
// the back key, pauses the game while the page is hidden, starts sound on the first gesture,
// registers the offline cache, and exposes the script harness as window.tessaplot for tests.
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
    drewFirstFrame() {
      api.firstFrameAt = performance.now();
      api.ready = true;
    },
    // The harness's snapshot (the same keys as a headless run's `dump`).
    snapshot() {
      return running() ? JSON.parse(Module.UTF8ToString(Module._tessaplot_snapshot())) : null;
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
    printErr: (text) => console.warn(text),
  };

  // The browser's back action is the game's back key: one history entry of our own catches it.
  history.replaceState({ tessaplot: "base" }, "");
  history.pushState({ tessaplot: "game" }, "");
  window.addEventListener("popstate", () => {
    if (running()) Module._tessaplot_back();
    history.pushState({ tessaplot: "game" }, "");
  });

  // Hidden, the game pauses as a phone app in the background does, and saves.
  const hidden = (isHidden) => { if (running()) Module._tessaplot_page_hidden(isHidden ? 1 : 0); };
  document.addEventListener("visibilitychange", () => hidden(document.hidden));
  window.addEventListener("pagehide", () => hidden(true));
  window.addEventListener("pageshow", () => hidden(document.hidden));

  // Browsers let a page play sound only after a gesture: the first one wakes the audio.
  const wakeSound = () => {
    const context = typeof Module !== "undefined" && Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  };
  for (const kind of ["pointerdown", "touchend", "keydown"])
    window.addEventListener(kind, wakeSound, { capture: true, passive: true });

  screenShape();

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("service_worker.js").catch((error) => console.warn("offline cache:", error));
})();
