#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velkaro {

struct CloudUser {
  std::string userId;
};

/// Sign-in, in two steps: the device's account gives an identity token, and the token gives the cloud's user.
class Accounts {
 public:
  enum class Outcome { Succeeded, Cancelled, Failed };
  enum class Prompt { Interactive, Silent };

  struct Identity {
    Outcome outcome = Outcome::Failed;
    /// A secret.
    std::string token;
    std::string error;
  };

  struct Session {
    Outcome outcome = Outcome::Failed;
    CloudUser user;
  };

  virtual ~Accounts() = default;

  virtual void RequestIdentity(const std::string& clientId, Prompt prompt, std::function<void(Identity)> done) = 0;
  virtual void SignIn(const std::string& token, std::function<void(Session)> done) = 0;
  virtual void SignOut() = 0;
  /// Remembered from one start to the next.
  virtual std::optional<CloudUser> CurrentUser() const = 0;
};

}  // namespace velkaro
