#pragma once
// The clipboard and the browser for the clue export, through SDL loaded only when one of them
// is asked for: checking puzzles never pays for starting SDL and the libraries it brings.

#include <string>

namespace tp::puzzletool {

class Desktop {
 public:
  Desktop() = default;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  ~Desktop();

  // Loads SDL and starts its video part; false, with the reason, when SDL is missing or there is
  // no desktop to talk to.
  bool Start(std::string& why);
  // Puts `text` on the clipboard, where it stays after the tool ends: a holder process serves
  // it until another program copies something. False, with the reason, when it could not.
  bool CopyText(const std::string& text, std::string& why);
  bool OpenUrl(const std::string& url, std::string& why);

 private:
  void Stop();
  // The holder's life, in the forked process; never returns.
  [[noreturn]] void HoldClipboard(const std::string& text, int reportFd);

  struct Sdl;
  Sdl* sdl_ = nullptr;
  void* library_ = nullptr;
};

}  // namespace tp::puzzletool
