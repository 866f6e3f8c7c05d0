#pragma once

#include <functional>
#include <map>
#include <string>

namespace velkaro {

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  /// By lower-case name.
  std::map<std::string, std::string> headers;

  bool Succeeded() const { return status >= 200 && status < 400; }
};

/// Web requests. While the clock endpoint setting is empty, a local service answers in place of the network.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;

  /// Calls `done` once, at the latest when the time is out.
  virtual void Get(const std::string& url, float timeoutSeconds, Callback done) = 0;
};

}  // namespace velkaro
