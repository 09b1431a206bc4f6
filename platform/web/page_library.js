// Helpers from emscripten's JavaScript library that SDL's browser code calls by name: the audio
// that wakes on the first gesture, and the calls back into the game's sound mixing.
mergeInto(LibraryManager.library, {
  tessaplot_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  tessaplot_sdl_helpers: function() {},
});
