#pragma once

#include <functional>
#include <string>

namespace velkaro {

/// The app store.
class Store {
 public:
  virtual ~Store() = default;

  /// Declares a product with its list price in US cents.
  virtual void AddProduct(const std::string& id, int cents) = 0;
  /// The price as the player is shown it; empty for an unknown product.
  virtual std::string PriceText(const std::string& id) const = 0;

  virtual void RequestReview(std::function<void(bool succeeded)> done) = 0;
  virtual void LaunchReview() = 0;
};

}  // namespace velkaro
