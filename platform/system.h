#pragma once
// What the game asks of the operating system: opening links, the clipboard, the share sheet.

#include <functional>
#include <string>

namespace tp {

class SystemService {
 public:
  virtual ~SystemService() = default;
  // Opens a link in the browser or the mail program; when none could take it, tells
  // onOpenUrlFailed, so that the game can say so.
  virtual void OpenUrl(const std::string& url) = 0;
  std::function<void(const std::string& url)> onOpenUrlFailed;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;
  // The platform share sheet with a text (on the desktop: the text goes to the clipboard).
  virtual void ShareText(const std::string& text) = 0;
  // Asks the player for a PNG or JPEG file, which then goes where the harness's `import` sends
  // it. False where there is no file picker (the desktop takes a file dropped on the window).
  virtual bool PickPictureFile() { return false; }
};

class System {
 public:
  static SystemService& Service();
  static void SetService(SystemService* service);
};

}  // namespace tp
