#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/Http.h"

namespace velkaro {

class Dispatcher;

/// Requests over the real network, each on a thread of its own. Destruction abandons those in flight.
class CurlHttp : public Http {
 public:
  explicit CurlHttp(Dispatcher& dispatcher);
  ~CurlHttp() override;

  void Get(const std::string& url, float timeoutSeconds, Callback done) override;

 private:
  Dispatcher& dispatcher;
  std::atomic<bool> isClosing = false;
  std::vector<std::thread> requests;
};

}  // namespace velkaro
