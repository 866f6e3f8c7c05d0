/*
 * Carries out the online services with files and queued answers. What the game reports is appended
 * to an EventFile, while a request with a callback goes to the Responder, whose dispatcher runs
 * the callback later. Requests that pass through LocalContext::Answer also fail when the device is
 * unreachable; LocalBackend asks the Responder directly. MakeLocalServices assembles the set. Some
 * callbacks capture the service itself, so it has to be alive when the answer is delivered.
 */
#include "platform/local/LocalServices.h"

#include <map>

#include "platform/local/EventFile.h"
#include "platform/local/LocalAccounts.h"
#include "platform/local/LocalAdAdvisor.h"
#include "platform/local/LocalAdMediation.h"
#include "platform/local/LocalDocuments.h"
#include "platform/local/LocalOfferwall.h"
#include "platform/local/PublishedFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/AppEvents.h"
#include "platform/services/Attribution.h"
#include "platform/services/Backend.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Store.h"

namespace velkaro {
namespace {

class LocalAnalytics : public Analytics {
 public:
  explicit LocalAnalytics(const LocalContext& context) : file(context, "analytics") {}

  void LogEvent(const std::string& name, const EventValues& parameters) override {
    file.Append(name, EventFile::ToJson(parameters));
  }

 private:
  EventFile file;
};

class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(const LocalContext& context) : context(context), file(context, "attribution") {}

  // The key and the app id play no part. The outcome becomes an HTTP-like status: 200 for success,
  // 503 for a failure or an unreachable device.
  void Start(const std::string&, const std::string&, std::function<void(int)> onResponse) override {
    context.Answer(ServiceId::Attribution,
                   [onResponse = std::move(onResponse)](bool succeeded) { onResponse(succeeded ? 200 : 503); });
  }

  void SetCustomerUserId(const std::string& id) override { file.Append("customer_user_id", {{"id", id}}); }

  void SendEvent(const std::string& name, const Texts& parameters) override { file.Append(name, ToJson(parameters)); }

  // The caller's parameters are nested under "more", so one that is named "currency", say, cannot
  // collide with the field of that name.
  void LogAdRevenue(const AdRevenue& revenue, const Texts& parameters) override {
    file.Append("ad_revenue", {{"network", revenue.network},
                               {"mediation", revenue.mediation},
                               {"currency", revenue.currency},
                               {"revenue", revenue.revenue},
                               {"more", ToJson(parameters)}});
  }

 private:
  static Json ToJson(const Texts& texts) { return EventFile::ToJson(EventValues(texts.begin(), texts.end())); }

  LocalContext context;
  EventFile file;
};

class LocalAppEvents : public AppEvents {
 public:
  explicit LocalAppEvents(const LocalContext& context) : context(context), file(context, "app_events") {}

  // onComplete runs after a failure too, so the caller learns the outcome from IsInitialized. The
  // flag is set first, so that onComplete can already read it. The second callback is never
  // called.
  void Init(std::function<void()> onComplete, std::function<void(bool)>) override {
    context.Answer(ServiceId::AppEvents, [this, onComplete = std::move(onComplete)](bool succeeded) {
      isInitialized = succeeded;
      onComplete();
    });
  }

  bool IsInitialized() const override { return isInitialized; }
  void ActivateApp() override { file.Append("activate_app"); }

 private:
  LocalContext context;
  EventFile file;
  bool isInitialized = false;
};

// Holds the Responder instead of a LocalContext, so its answers do not depend on whether the
// device is reachable.
class LocalBackend : public Backend {
 public:
  explicit LocalBackend(Responder& responder) : responder(responder) {}

  void CheckDependencies(std::function<void(DependencyStatus)> done) override {
    responder.Answer(ServiceId::Backend, [done = std::move(done)](bool succeeded) {
      done(succeeded ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
  }

  // A failure is silent: onToken is not called at all, and no retry follows.
  void ListenForMessagingToken(std::function<void(const std::string&)> onToken) override {
    responder.Answer(ServiceId::Messaging, [onToken = std::move(onToken)](bool succeeded) {
      if (succeeded) onToken("this-device");
    });
  }

 private:
  Responder& responder;
};

class LocalRemoteConfig : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(const LocalContext& context) : context(context) {}

  // Leaves isDefault true. A key that Activate has already set goes back to its default until the
  // next Activate.
  void SetDefaults(const std::map<std::string, std::string>& defaults) override {
    for (const auto& [key, text] : defaults) values[key] = {text};
  }

  void Fetch(std::function<void(FetchStatus)> done) override {
    context.Answer(ServiceId::RemoteConfig, [this, done = std::move(done)](bool succeeded) {
      // The file is read when the answer arrives, not when Fetch is called. After a failure the
      // previous result stays, and Activate still applies it.
      if (succeeded) fetched = PublishedFile(context.platform, "remote_config.json").Read();
      done(succeeded ? FetchStatus::Success : FetchStatus::Failure);
    });
  }

  // Lays the fetched fields over the values, adding keys that have no default. Before a successful
  // Fetch there are none, and the defaults come back unchanged. A key that a later fetch no longer
  // has keeps its last activated text.
  std::map<std::string, Value> Activate() override {
    for (const auto& [key, value] : fetched.items()) {
      // A JSON string is taken as its bare content, since its JSON text would carry quotation
      // marks; other types become their JSON text.
      values[key] = {.text = value.is_string() ? value.get<std::string>() : JsonText(value), .isDefault = false};
    }
    return values;
  }

 private:
  LocalContext context;
  Json fetched = Json::object();
  std::map<std::string, Value> values;
};

class LocalStore : public Store {
 public:
  explicit LocalStore(const LocalContext& context) : context(context), file(context, "store") {}

  void AddProduct(const std::string& id, int cents) override { prices[id] = cents; }

  // Whole dollars and remaining cents are split by integer division, and the cents padded to two
  // digits: 1205 gives 12 and 5, hence "$12.05".
  std::string PriceText(const std::string& id) const override {
    const auto found = prices.find(id);
    return found != prices.end() ? fmt::format("${}.{:02}", found->second / 100, found->second % 100) : "";
  }

  void RequestReview(std::function<void(bool)> done) override { context.Answer(ServiceId::Review, std::move(done)); }
  void LaunchReview() override { file.Append("review"); }

 private:
  LocalContext context;
  EventFile file;
  std::map<std::string, int> prices;
};

}  // namespace

// Reachability is checked at delivery, not at the request: a device that goes offline in between
// gets a failure. The lambda captures the device and not this context, so the context may be gone
// by then, but the platform may not.
void LocalContext::Answer(ServiceId service, Responder::Reply reply) const {
  responder.Answer(service, [&device = platform.GetDevice(), reply = std::move(reply)](bool succeeded) {
    reply(succeeded && device.isReachable);
  });
}

Services::Services() = default;

// Defined here because destroying a std::unique_ptr needs the complete type of what it owns, which
// this file's includes supply.
Services::~Services() = default;

std::unique_ptr<Services> MakeLocalServices(const LocalContext& context) {
  auto services = std::make_unique<Services>();
  services->accounts = std::make_unique<LocalAccounts>(context);
  services->adAdvisor = std::make_unique<LocalAdAdvisor>(context);
  services->ads = std::make_unique<LocalAdMediation>(context);
  services->analytics = std::make_unique<LocalAnalytics>(context);
  services->appEvents = std::make_unique<LocalAppEvents>(context);
  services->attribution = std::make_unique<LocalAttribution>(context);
  services->backend = std::make_unique<LocalBackend>(context.responder);
  services->documents = std::make_unique<LocalDocuments>(context);
  services->offerwall = std::make_unique<LocalOfferwall>(context);
  services->remoteConfig = std::make_unique<LocalRemoteConfig>(context);
  services->store = std::make_unique<LocalStore>(context);
  return services;
}

}  // namespace velkaro
