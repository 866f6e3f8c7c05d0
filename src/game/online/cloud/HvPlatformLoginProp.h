#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Enum.h"
#include "engine/task/Task.h"
#include "game/model/ports/LoginPort.h"
#include "platform/services/Accounts.h"

namespace velkaro {

/// Signs the player in for the cloud save, and does so again, silently, at every later start, even after a sign-out.
class HvPlatformLoginProp : public LoginPort {
 public:
  VELKARO_MEMBER_ENUM(LoginPlatformType, None, Google, Facebook, Apple);

  /// The one installed as `GameRoot::PLP()`.
  static HvPlatformLoginProp& Get();

  void Init() override;
  bool IsSignedIn() const override { return fUser.has_value(); }

  /// Signs in with the player's say, and then tells `firebaseUserCallback` whether there is now a user. Only Google can
  /// be signed in with: for any other platform nothing happens, and the callback is never called.
  void Login(LoginPlatformType loginType, std::function<void(bool)> firebaseUserCallback);
  void Logout();

  /// The device's account has been identified since the start. The cloud may still have refused it.
  bool IsLogin = false;
  LoginPlatformType LoginPlatform = LoginPlatformType::None;
  std::optional<CloudUser> fUser;

 private:
  Task<> LoginWithGoogle(std::function<void(bool)> firebaseUserCallback);
  Task<bool> SignIn(Accounts::Prompt prompt);
  Task<bool> SignInFirebase(std::string platformToken);
  void HandleSignInWithUser(const Accounts::Session& session);
};

}  // namespace velkaro
