// Every address a redirect leads to passes the same trust rule as the address asked for: plain
// http only to this machine, so a loopback address cannot hand the game on to another host.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/background_work.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "services/web_request.h"
#include "tests/support/local_http_server.h"

namespace tp::testing {
namespace {

std::shared_ptr<WebRequest> Answered(const std::string& url) {
  auto request = WebRequest::Get(url);
  for (int i = 0; i < 5000 && !request->isDone(); ++i) {
    MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request;
}

TEST(RedirectTrust, OnlyTrustedTargetsAreFollowed) {
  Log::SetEcho(false);
  LocalHttpServer server(LocalHttpServer::Routes{});
  server.Serve("/art.png", {200, "picture"});
  server.Redirect("/here", server.Url("/art.png"));
  server.Redirect("/away", "http://192.0.2.1/art.png");
  server.Redirect("/file", "file:///etc/passwd");
  server.Redirect("/loop", server.Url("/loop"));

  const auto here = Answered(server.Url("/here"));
  EXPECT_FALSE(here->failed()) << here->error();
  EXPECT_EQ(here->text(), "picture");
  for (const char* path : {"/away", "/file"}) {
    const auto away = Answered(server.Url(path));
    EXPECT_TRUE(away->failed()) << path;
    EXPECT_NE(away->error().find("is not followed"), std::string::npos) << away->error();
  }
  const auto loop = Answered(server.Url("/loop"));
  EXPECT_NE(loop->error().find("more than 3 redirects"), std::string::npos) << loop->error();
  Http::CancelAll();
  Log::TakeWarnings();
  Log::SetEcho(true);
}

}  // namespace
}  // namespace tp::testing
