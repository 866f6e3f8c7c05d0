/*
 * Sign-in runs in two stages: the platform account yields an identity, and its token is then
 * traded for a cloud session whose user lands in fUser. Init and Login both lead to SignIn, the
 * first silently and unreported, the second with a prompt and a callback. IsLogin marks the first
 * stage and fUser the second, so the two can differ.
 */
#include "game/online/cloud/HvPlatformLoginProp.h"

#include "base/Log.h"
#include "game/model/GameRoot.h"
#include "game/online/AwaitAnswer.h"
#include "platform/Platform.h"
#include "platform/Services.h"

namespace velkaro {
namespace {

using Outcome = Accounts::Outcome;

constexpr const char* LoginPlatformKey = "LoginPlatform";

}  // namespace

HvPlatformLoginProp& HvPlatformLoginProp::Get() { return dynamic_cast<HvPlatformLoginProp&>(GameRoot::PLP()); }

void HvPlatformLoginProp::Init() {
  fUser = Online().accounts->CurrentUser();
  if (ParseEnum<LoginPlatformType>(Prefs().GetString(LoginPlatformKey)) == LoginPlatformType::Google) {
    SignIn(Accounts::Prompt::Silent);
  }
}

void HvPlatformLoginProp::Login(LoginPlatformType loginType, std::function<void(bool)> firebaseUserCallback) {
  if (loginType == LoginPlatformType::Google) LoginWithGoogle(std::move(firebaseUserCallback));
}

Task<> HvPlatformLoginProp::LoginWithGoogle(std::function<void(bool)> firebaseUserCallback) {
  const bool isSignedIn = co_await SignIn(Accounts::Prompt::Interactive);
  if (firebaseUserCallback) firebaseUserCallback(isSignedIn);
}

void HvPlatformLoginProp::Logout() {
  Online().accounts->SignOut();
  fUser.reset();
  IsLogin = false;
  LoginPlatform = LoginPlatformType::None;
}

Task<bool> HvPlatformLoginProp::SignIn(Accounts::Prompt prompt) {
  const std::string clientId = Platform::Get().GetSettings().Key("sign_in_client_id");
  const auto identity = co_await AwaitAnswer<Accounts::Identity>(
      [&](auto reply) { Online().accounts->RequestIdentity(clientId, prompt, reply); }, {.error = "No answer"});
  if (identity.outcome == Outcome::Cancelled) Log::Info("Canceled");
  if (identity.outcome == Outcome::Failed) Log::Warning("Sign-in failed: {}", identity.error);
  // This leaves before HandleSignInWithUser, so fUser keeps whatever it held, such as the user
  // that Init read.
  if (identity.outcome != Outcome::Succeeded) co_return false;

  IsLogin = true;
  LoginPlatform = LoginPlatformType::Google;
  // Stored before the cloud has answered, so a start after a refused session still tries the
  // silent sign-in.
  Prefs().SetString(LoginPlatformKey, EnumName(LoginPlatform));
  co_return co_await SignInFirebase(identity.token);
}

Task<bool> HvPlatformLoginProp::SignInFirebase(std::string platformToken) {
  HandleSignInWithUser(
      co_await AwaitAnswer<Accounts::Session>([&](auto reply) { Online().accounts->SignIn(platformToken, reply); }));
  co_return IsSignedIn();
}

void HvPlatformLoginProp::HandleSignInWithUser(const Accounts::Session& session) {
  // Cleared first, so that both early returns leave no user and SignInFirebase then reports false.
  fUser.reset();
  if (session.outcome == Outcome::Cancelled) return Log::Info("Firebase auth was canceled");
  // An empty user ID counts as a failure whatever the outcome says, so a set fUser has an ID here.
  if (session.outcome == Outcome::Failed || session.user.userId.empty()) return Log::Warning("Firebase auth failed");
  fUser = session.user;
  Log::Info("Firebase auth completed | User ID:{}", fUser->userId);
}

}  // namespace velkaro
