#pragma once

#include "platform/local/LocalServices.h"
#include "platform/services/Accounts.h"

namespace velkaro {

/// One account, made at the first sign-in and kept in the cloud folder: every machine that shares the folder signs in
/// as the same player.
class LocalAccounts : public Accounts {
 public:
  explicit LocalAccounts(const LocalContext& context) : context(context) {}

  void RequestIdentity(const std::string& clientId, Prompt prompt, std::function<void(Identity)> done) override;
  void SignIn(const std::string& token, std::function<void(Session)> done) override;
  void SignOut() override;
  std::optional<CloudUser> CurrentUser() const override;

 private:
  Identity Identify(Prompt prompt);

  LocalContext context;
  std::string issuedToken;
  CloudUser identified;
};

}  // namespace velkaro
