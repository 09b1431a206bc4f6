#include "platform/http.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/background_work.h"
#include "platform/log.h"
#include "platform/main_thread.h"

namespace tp {

namespace {

std::atomic<bool> g_reachable{true};

struct Worker {
  std::thread thread;
  std::atomic<bool> finished{false};
  std::atomic<bool> cancelled{false};
};

struct Workers {
  std::mutex mutex;
  std::list<std::unique_ptr<Worker>> list;

  // Joins the workers that have ended.
  void Reap() {
    for (auto it = list.begin(); it != list.end();) {
      if ((*it)->finished) {
        (*it)->thread.join();
        it = list.erase(it);
      } else {
        ++it;
      }
    }
  }
};

Workers& All() {
  static Workers workers;
  return workers;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  HttpResponse response;
  const Worker* worker = nullptr;
  bool tooLarge = false;
};

HttpResponse FetchOne(const std::string& url, const Worker& worker, std::string& redirectTo);

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer.response.body.size() + bytes > Http::kMaxBodyBytes) {
    transfer.tooLarge = true;
    return 0;  // ends the transfer
  }
  transfer.response.body.append(data, bytes);
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->worker->cancelled ? 1 : 0;
}

bool IsRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// Redirects are followed here, one at a time, so that every address the answer leads to passes
// the same test as the first: a request made over https stays on https, and `allow` (when given)
// accepts each target.
HttpResponse Fetch(const std::string& firstUrl, const Worker& worker, const Http::UrlRule& allow) {
  const bool secure = firstUrl.rfind("https://", 0) == 0;
  std::string url = firstUrl;
  for (long redirects = 0;; ++redirects) {
    std::string next;
    HttpResponse response = FetchOne(url, worker, next);
    if (next.empty() || !IsRedirect(response.status)) return response;
    HttpResponse refused;
    refused.status = response.status;
    if (redirects >= Http::kMaxRedirects) {
      refused.error = "more than " + std::to_string(Http::kMaxRedirects) + " redirects";
    } else if ((secure && next.rfind("https://", 0) != 0) || (allow && !allow(next))) {
      refused.error = "the redirect to " + next + " is not followed";
    } else {
      url = next;
      continue;
    }
    return refused;
  }
}

// One request, no redirect followed; `redirectTo` receives the address a redirect names.
HttpResponse FetchOne(const std::string& url, const Worker& worker, std::string& redirectTo) {
  Transfer transfer;
  transfer.worker = &worker;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    transfer.response.error = "the HTTP client could not start";
    return transfer.response;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, Http::kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, Http::kRequestTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.response.status);
  const char* location = nullptr;
  if (code == CURLE_OK && curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
    redirectTo = location;
  curl_easy_cleanup(curl);
  HttpResponse& response = transfer.response;
  if (transfer.tooLarge) {
    response.error = "the answer is larger than 20 MB";
    response.body.clear();
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
  } else if (response.status < 200 || response.status > 299) {
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    response.ok = true;
  }
  return response;
}

}  // namespace

void Http::Get(const std::string& url, Callback onDone, UrlRule allowRedirect) {
  InitCurlOnce();
  auto ticket = std::make_shared<BackgroundWork::Ticket>(BackgroundWork::Begin("http GET " + url));
  if (!IsReachable()) {
    HttpResponse response;
    response.error = "the internet is not reachable";
    MainThread::Post([onDone = std::move(onDone), response, ticket] {
      ticket->End();
      if (onDone) onDone(response);
    });
    return;
  }
  Workers& workers = All();
  std::lock_guard lock(workers.mutex);
  workers.Reap();
  auto worker = std::make_unique<Worker>();
  Worker* self = worker.get();
  worker->thread = std::thread([url, onDone = std::move(onDone), ticket, self,
                                allowRedirect = std::move(allowRedirect)]() mutable {
    HttpResponse response = Fetch(url, *self, allowRedirect);
    if (!self->cancelled) {
      // The work counts until the answer has reached the main thread.
      MainThread::Post([onDone = std::move(onDone), response = std::move(response), ticket] {
        ticket->End();
        if (onDone) onDone(response);
      });
    }
    self->finished = true;
  });
  workers.list.push_back(std::move(worker));
}

void Http::SetReachable(bool reachable) { g_reachable = reachable; }
bool Http::IsReachable() { return g_reachable; }

void Http::CancelAll() {
  Workers& workers = All();
  std::lock_guard lock(workers.mutex);
  for (auto& worker : workers.list) worker->cancelled = true;
  for (auto& worker : workers.list) worker->thread.join();
  workers.list.clear();
}

}  // namespace tp
