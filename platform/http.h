#pragma once
// HTTP for the game's services: GET requests that run on a worker thread and answer on the main
// thread (through the main-thread queue, in the frame after they end). Only http and https, at
// most 3 redirects, 5 s to connect, 20 s in all, 20 MB at most. Each request counts as background
// work while it runs.

#include <cstddef>
#include <functional>
#include <string>

namespace tp {

struct HttpResponse {
  bool ok = false;   // an answer with a 2xx status arrived whole
  long status = 0;   // the HTTP status; 0 when no answer came
  std::string body;
  std::string error;  // why it failed, for the log
};

class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  static constexpr long kConnectTimeoutSeconds = 5;
  static constexpr long kRequestTimeoutSeconds = 20;
  static constexpr long kMaxRedirects = 3;
  static constexpr size_t kMaxBodyBytes = 20u * 1024u * 1024u;

  // Which addresses a request may be led to; it runs on the request's worker thread.
  using UrlRule = std::function<bool(const std::string&)>;

  // Starts a GET; `onDone` runs on the main thread. While the internet is unreachable the request
  // fails at once (in the next frame), without connecting. Every redirect target must satisfy
  // `allowRedirect` (when given), and a request begun over https is never led to plain http.
  static void Get(const std::string& url, Callback onDone, UrlRule allowRedirect = {});

  // Internet reachability: what requests started from now on find.
  static void SetReachable(bool reachable);
  static bool IsReachable();

  // Stops every request in flight (their callbacks are not run) and waits for the workers; the
  // app's end, and tests.
  static void CancelAll();
};

}  // namespace tp
