/*
 * Signs the player in with one account file and a token held in memory. RequestIdentity reads or
 * makes the account and hands out the token, and SignIn takes only that token back, so the
 * identity has to come first. SignIn then writes the user id to the preferences, where CurrentUser
 * reads it and SignOut deletes it; the account file stays.
 */
#include "platform/local/LocalAccounts.h"

#include "base/SafeFile.h"
#include "base/Text.h"
#include "platform/Json.h"

namespace velkaro {
namespace {

constexpr const char* kUserPreference = "local_account_user";
constexpr size_t kTokenBytes = 24;

}  // namespace

void LocalAccounts::RequestIdentity(const std::string&, Prompt prompt, std::function<void(Identity)> done) {
  context.Answer(ServiceId::SignIn, [this, prompt, done = std::move(done)](bool isReached) {
    done(isReached ? Identify(prompt) : Identity{.error = "The service cannot be reached"});
  });
}

Accounts::Identity LocalAccounts::Identify(Prompt prompt) try {
  Entropy& entropy = context.platform.GetEntropy();
  const std::filesystem::path file = context.CloudFolder() / "account.json";
  std::optional<Json> account = ReadJsonObject(file);
  if (!account) {
    // A silent request must not make an account, so it ends as cancelled and writes nothing.
    if (prompt == Prompt::Silent) return {.outcome = Outcome::Cancelled};
    account = Json{{"user_id", fmt::format("{:016x}", entropy.NextBits())}};
    std::filesystem::create_directories(file.parent_path());
    SafeFile::Write(file, JsonText(*account, 2), context.io);
  }
  identified = {account->at("user_id").get<std::string>()};
  // One token serves for the life of the object, so a second request does not void the one handed
  // out before.
  if (issuedToken.empty()) issuedToken = Text::ToBase64(entropy.Bytes(kTokenBytes));
  return {.outcome = Outcome::Succeeded, .token = issuedToken};
} catch (const std::exception& error) {
  return {.error = error.what()};
}

void LocalAccounts::SignIn(const std::string& token, std::function<void(Session)> done) {
  context.Answer(ServiceId::Auth, [this, token, done = std::move(done)](bool isReached) {
    // Before the first identity issuedToken is empty and an empty token would match it; the check
    // of the user id refuses that.
    if (!isReached || token != issuedToken || identified.userId.empty()) return done({});
    context.platform.GetPreferences().SetString(kUserPreference, identified.userId);
    done({.outcome = Outcome::Succeeded, .user = identified});
  });
}

void LocalAccounts::SignOut() { context.platform.GetPreferences().DeleteKey(kUserPreference); }

std::optional<CloudUser> LocalAccounts::CurrentUser() const {
  std::string id = context.platform.GetPreferences().GetString(kUserPreference);
  return id.empty() ? std::nullopt : std::optional(CloudUser{std::move(id)});
}

}  // namespace velkaro
