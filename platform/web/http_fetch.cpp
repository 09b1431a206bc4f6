// HTTP in the browser: GET through emscripten's fetch, which answers on the main loop (the page
// has no threads). The answer still reaches the game through the main-thread queue, in the frame
// after it arrives, as on the desktop.
#include <emscripten/fetch.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/background_work.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/main_thread.h"

namespace tp {

namespace {

bool g_reachable = true;

struct Request {
  Http::Callback onDone;
  std::shared_ptr<BackgroundWork::Ticket> ticket;
};

// Requests in flight, by fetch; CancelAll empties it so that late answers find nobody.
std::unordered_map<emscripten_fetch_t*, Request>& InFlight() {
  static std::unordered_map<emscripten_fetch_t*, Request> requests;
  return requests;
}

void Answer(Http::Callback onDone, std::shared_ptr<BackgroundWork::Ticket> ticket, HttpResponse response) {
  MainThread::Post([onDone = std::move(onDone), response = std::move(response), ticket] {
    ticket->End();
    if (onDone) onDone(response);
  });
}

void Finished(emscripten_fetch_t* fetch) {
  auto& requests = InFlight();
  const auto it = requests.find(fetch);
  if (it != requests.end()) {
    HttpResponse response;
    response.status = fetch->status;
    if (fetch->numBytes > Http::kMaxBodyBytes) {
      response.error = "the answer is larger than 20 MB";
    } else if (fetch->status >= 200 && fetch->status <= 299) {
      response.ok = true;
      response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    } else {
      response.error = fetch->status == 0 ? std::string("no answer (") + fetch->statusText + ")"
                                          : "HTTP status " + std::to_string(fetch->status);
    }
    Answer(std::move(it->second.onDone), std::move(it->second.ticket), std::move(response));
    requests.erase(it);
  }
  emscripten_fetch_close(fetch);
}

}  // namespace

// The browser follows redirects itself, under its own rules (CORS, no https page reading plain
// http); the page cannot see their targets, so `allowRedirect` has nothing to judge here.
void Http::Get(const std::string& url, Callback onDone, UrlRule /*allowRedirect*/) {
  auto ticket = std::make_shared<BackgroundWork::Ticket>(BackgroundWork::Begin("http GET " + url));
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (!IsReachable() || !web) {
    HttpResponse response;
    response.error = web ? "the internet is not reachable" : "only http and https are fetched";
    Answer(std::move(onDone), std::move(ticket), std::move(response));
    return;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned>(kRequestTimeoutSeconds * 1000);
  attr.onsuccess = Finished;
  attr.onerror = Finished;
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
  if (fetch) InFlight().emplace(fetch, Request{std::move(onDone), std::move(ticket)});
}

void Http::SetReachable(bool reachable) { g_reachable = reachable; }
bool Http::IsReachable() { return g_reachable; }

void Http::CancelAll() {
  // The fetches themselves end in the browser; their answers are dropped.
  InFlight().clear();
}

}  // namespace tp
