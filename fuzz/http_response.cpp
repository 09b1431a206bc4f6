// The HTTP client's handling of what a server answers: any bytes sent back on 127.0.0.1 as the
// whole response (status line, headers, chunks, redirects, early ends), then the body read as the
// store lookup reads it. The answer must reach its callback, ok or failed, without crashing.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "platform/http.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "services/store_lookup_answer.h"

namespace {

// Answers every connection with the current input, then closes it.
class RawServer {
 public:
  RawServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    std::thread([this] { Serve(); }).detach();
  }
  void SetAnswer(std::string answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void Serve() {
    while (true) {
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      std::string request;
      char buffer[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
      }
      std::string answer;
      {
        std::lock_guard lock(mutex_);
        answer = answer_;
      }
      for (size_t sent = 0; sent < answer.size();) {
        const ssize_t n = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      shutdown(connection, SHUT_RDWR);
      close(connection);
    }
  }
  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::string answer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tp::Log::SetEcho(false);
  static RawServer server;
  server.SetAnswer(std::string(reinterpret_cast<const char*>(data), size));
  std::atomic<bool> answered{false};
  // Redirects may lead back to this server only.
  const std::string home = server.Url("/");
  tp::Http::Get(
      server.Url("/lookup?bundleId=com.other.game"),
      [&answered](const tp::HttpResponse& response) {
        if (response.ok) StoreLookupAnswer::Compact(response.body);
        answered = true;
      },
      [home](const std::string& url) { return url.rfind(home, 0) == 0; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!answered) {
    tp::MainThread::Drain();
    if (std::chrono::steady_clock::now() > deadline) std::abort();  // an answer that never came
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  tp::Http::CancelAll();  // the finished worker is joined before the next input
  tp::Log::TakeWarnings();
  tp::Log::TakeErrors();
  return 0;
}
