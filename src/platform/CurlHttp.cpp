/*
 * Runs each request as a blocking libcurl transfer on its own thread, then posts the response to
 * the dispatcher, whose update calls the callback. All threads share one closing flag, which the
 * progress callback polls. The destructor sets it, joins the threads and only then cleans up
 * libcurl. The dispatcher must outlive this object, since a thread may still post while being
 * joined.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

#include <memory>

#include "base/Text.h"
#include "platform/Dispatcher.h"

namespace velkaro {
namespace {

// libcurl passes 1 as the second argument, so the third is the byte count. Returning less would
// fail the transfer.
size_t DiscardBody(char*, size_t, size_t size, void*) { return size; }

// A nonzero return makes libcurl abort the transfer, so closing need not wait for the timeout.
int AbortWhenClosing(void* isClosing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<const std::atomic<bool>*>(isClosing);
}

HttpResponse Fetch(const std::string& url, float timeoutSeconds, const std::atomic<bool>& isClosing) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  // Keeps libcurl's timeouts from using signals, which are unsuitable with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
  // Without this libcurl never calls the progress callback.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenClosing);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &isClosing);
  // A timeout, an abort and a network error all end as status 0.
  if (curl_easy_perform(curl) != CURLE_OK) return {};

  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response{.status = static_cast<int>(status)};
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(curl, CURLH_HEADER, -1, header));) {
    // Names that differ only in case share one entry, and the last value stays.
    response.headers[Text::ToLower(header->name)] = header->value;
  }
  return response;
}

}  // namespace

CurlHttp::CurlHttp(Dispatcher& dispatcher) : dispatcher(dispatcher) { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlHttp::~CurlHttp() {
  isClosing = true;
  for (std::thread& request : requests) request.join();
  curl_global_cleanup();
}

void CurlHttp::Get(const std::string& url, float timeoutSeconds, Callback done) {
  requests.emplace_back([this, url, timeoutSeconds, done = std::move(done)]() mutable {
    // Fetch runs while the captures are built, so it blocks this thread and Post follows once the
    // response is complete.
    dispatcher.Post([done = std::move(done), response = Fetch(url, timeoutSeconds, isClosing)] { done(response); });
  });
}

}  // namespace velkaro
