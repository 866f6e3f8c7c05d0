#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "platform/services/AdMediation.h"

namespace velkaro {

/// Revenue is reported in steps of a ten-thousandth of a dollar.
double CutRevenue(double revenue);

/// What a unit reported at its latest load.
struct HvAdInfoData {
  std::string Network;
  double Revenue = 0;
  /// By the device's clock.
  DateTime UpdateTime;
};

/// The ad units of one full-screen format, a main one and further "steps", with what each promises to pay.
class AdUnits {
 public:
  struct Choice {
    std::string unit;
    double revenue = 0;
  };

  AdUnits(AdFormat format, std::string mainId) : format(format), mainId(std::move(mainId)) {}

  void RecordLoad(const AdInfo& info);
  /// Forgets the promise of an ad that is about to be shown.
  void Spend(const std::string& unit);
  /// The smallest date for a unit that has never loaded.
  DateTime LastLoadTime(const std::string& unit) const;

  /// The main unit, ready or not, unless a ready step promises more.
  Choice Choose() const;
  /// The first unit other than `unit` that has no ad ready.
  std::optional<std::string> FirstUnreadyBesides(const std::string& unit) const;
  /// What the main unit would have paid for this impression. Its own impression uses its promise up.
  double TakeDefaultRevenue(const AdInfo& impression);

  /// One line a unit, the best in red.
  std::string PriceReport() const;

  const AdFormat format;
  const std::string mainId;
  std::vector<std::string> stepIds;

 private:
  bool IsReady(const std::string& unit) const;

  std::optional<AdInfo> mainInfo;
  /// Below zero from the main unit's impression until its next load.
  double mainRevenue = 0;
  std::map<std::string, HvAdInfoData> loads;
};

}  // namespace velkaro
