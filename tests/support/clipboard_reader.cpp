// A second desktop program for the clipboard test: prints the clipboard's text, or with an
// argument copies that text and keeps it a moment, as another program's copy would.
#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  if (argc > 1) {
    SDL_SetClipboardText(argv[1]);
    for (int i = 0; i < 20; ++i) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
      }
      SDL_Delay(50);
    }
  } else {
    char* text = SDL_GetClipboardText();
    std::fputs(text ? text : "", stdout);
    SDL_free(text);
  }
  SDL_Quit();
  return 0;
}
