#pragma once
// A small HTTP server on 127.0.0.1 with an ephemeral port, for tests that need a real peer. It
// answers every request with `body` after `delay`, or — with answer = false — accepts and then
// says nothing until it is stopped. Built with routes, it serves each path its own answer (404 for
// any other) and remembers the paths asked for.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tp::testing {

class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
  };
  using Routes = std::map<std::string, Reply>;  // by path, query included

  explicit LocalHttpServer(Routes routes) : LocalHttpServer("", std::chrono::milliseconds(0)) {
    std::lock_guard lock(mutex_);
    routes_ = std::move(routes);
    routed_ = true;
  }
  LocalHttpServer(std::string body, std::chrono::milliseconds delay, bool answer = true)
      : body_(std::move(body)), delay_(delay), answer_(answer) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    {
      std::lock_guard lock(mutex_);
      for (int connection : connections_) shutdown(connection, SHUT_RDWR);
    }
    thread_.join();
    for (int connection : connections_) close(connection);
  }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // A route's answer from now on.
  void Serve(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
  }
  // From now on the path answers 302 Found, leading to `target`.
  void Redirect(const std::string& path, const std::string& target) {
    std::lock_guard lock(mutex_);
    routes_[path] = Reply{302, ""};
    redirects_[path] = target;
  }
  // The paths asked for so far, in order.
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stopping_) {
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      {
        std::lock_guard lock(mutex_);
        connections_.push_back(connection);
      }
      char request[4096];
      const ssize_t got = recv(connection, request, sizeof request, 0);
      if (got <= 0 || !answer_) continue;
      std::this_thread::sleep_for(delay_);
      std::string location;
      const Reply answer = Answer(std::string(request, static_cast<size_t>(got)), location);
      if (!location.empty()) location = "Location: " + location + "\r\n";
      const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\n" + location +
                                "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                                answer.body;
      for (size_t sent = 0; sent < reply.size();) {
        const ssize_t n = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      shutdown(connection, SHUT_WR);
    }
  }

  // The answer for a request's first line "GET /path HTTP/1.1", and where it redirects to.
  Reply Answer(const std::string& request, std::string& location) {
    std::lock_guard lock(mutex_);
    if (!routed_) return {200, body_};
    const size_t start = request.find(' ') + 1, end = request.find(' ', start);
    const std::string path = request.substr(start, end - start);
    requests_.push_back(path);
    if (const auto to = redirects_.find(path); to != redirects_.end()) location = to->second;
    const auto it = routes_.find(path);
    return it != routes_.end() ? it->second : Reply{404, "not here"};
  }

  std::string body_;
  Routes routes_;
  std::map<std::string, std::string> redirects_;
  bool routed_ = false;
  std::vector<std::string> requests_;
  std::chrono::milliseconds delay_;
  bool answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<int> connections_;
  std::thread thread_;
};

}  // namespace tp::testing
