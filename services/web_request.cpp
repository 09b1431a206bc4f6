#include "services/web_request.h"

#include "platform/log.h"
#include "services/trusted_input.h"

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
  auto request = std::make_shared<WebRequest>();
  if (!TrustedInput::IsTrustedUrl(url)) {
    tp::Log::Warning("Refused " + url + ": only https addresses are used");
    request->response_.error = "refused address " + url;
    request->done_ = true;
    return request;
  }
  // The same rule holds for every address a redirect leads to.
  tp::Http::Get(
      url,
      [request](const tp::HttpResponse& response) {
        request->response_ = response;
        request->done_ = true;
      },
      TrustedInput::IsTrustedUrl);
  return request;
}

tp::Wait WebRequest::Answered(std::shared_ptr<WebRequest> request) {
  return tp::WaitUntil([request = std::move(request)] { return request->isDone(); });
}
