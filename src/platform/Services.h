#pragma once

#include <memory>

namespace velkaro {

class Accounts;
class AdAdvisor;
class AdMediation;
class Analytics;
class AppEvents;
class Attribution;
class Backend;
class Documents;
class Offerwall;
class RemoteConfig;
class Store;

/// The online services, each declared in platform/services. Any of them may answer late, twice or never.
struct Services {
  Services();
  ~Services();

  std::unique_ptr<Accounts> accounts;
  std::unique_ptr<AdAdvisor> adAdvisor;
  std::unique_ptr<AdMediation> ads;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<AppEvents> appEvents;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<Documents> documents;
  std::unique_ptr<Offerwall> offerwall;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<Store> store;
};

/// The current platform's services.
Services& Online();

}  // namespace velkaro
