/*
 * Keeps what each ad unit of one format promised at its latest load, and picks the unit to show
 * from that. RecordLoad feeds the table of loads and, for the main unit, two further copies:
 * mainInfo, which Spend clears, and mainRevenue, which outlives Spend so that TakeDefaultRevenue
 * can still read it at the impression.
 */
#include "game/online/ads/AdUnits.h"

#include <cmath>

#include "platform/Platform.h"
#include "platform/Services.h"

namespace velkaro {

// Cuts toward zero and never rounds up: 0.01239 becomes 0.0123.
double CutRevenue(double revenue) { return std::trunc(revenue * 10'000) / 10'000; }

void AdUnits::RecordLoad(const AdInfo& info) {
  if (info.adUnitId == mainId) {
    mainInfo = info;
    mainRevenue = info.revenue;
  }
  loads[info.adUnitId] = {info.network, info.revenue, Platform::Get().GetClock().LocalNow()};
}

void AdUnits::Spend(const std::string& unit) {
  if (unit == mainId) mainInfo.reset();
}

DateTime AdUnits::LastLoadTime(const std::string& unit) const {
  return loads.contains(unit) ? loads.at(unit).UpdateTime : DateTime::MinValue();
}

AdUnits::Choice AdUnits::Choose() const {
  Choice best{mainId, mainInfo ? mainInfo->revenue : 0};
  for (const std::string& step : stepIds) {
    // The comparison is strict, so on a tie the main unit wins, and after it the earlier step. A
    // main unit without a promise counts as 0, which a step must still exceed.
    if (IsReady(step) && loads.contains(step) && loads.at(step).Revenue > best.revenue) {
      best = {step, loads.at(step).Revenue};
    }
  }
  return best;
}

std::optional<std::string> AdUnits::FirstUnreadyBesides(const std::string& unit) const {
  if (mainId != unit && !IsReady(mainId)) return mainId;
  for (const std::string& step : stepIds) {
    if (step != unit && !IsReady(step)) return step;
  }
  return std::nullopt;
}

double AdUnits::TakeDefaultRevenue(const AdInfo& impression) {
  const double revenue = mainRevenue < 0 ? impression.revenue : mainRevenue;
  if (impression.adUnitId == mainId) mainRevenue = -1;
  return CutRevenue(revenue);
}

std::string AdUnits::PriceReport() const {
  // at() finds the main unit here, because RecordLoad fills mainInfo and loads together and no
  // entry is ever erased.
  std::vector<std::optional<HvAdInfoData>> entries{mainInfo ? std::optional(loads.at(mainId)) : std::nullopt};
  for (const std::string& step : stepIds) {
    entries.push_back(loads.contains(step) ? std::optional(loads.at(step)) : std::nullopt);
  }
  double best = 0;
  for (const auto& entry : entries) best = std::max(best, entry ? CutRevenue(entry->Revenue) : 0);

  std::string report;
  for (size_t i = 0; i < entries.size(); ++i) {
    report += i == 0 ? "Main: " : fmt::format("Step {}: ", i);
    if (!entries[i]) {
      report += "Not loaded\n";
      continue;
    }
    const double revenue = CutRevenue(entries[i]->Revenue);
    // Both sides went through CutRevenue, so exact equality holds, and units that tie at the cut
    // price are all red.
    const std::string amount =
        revenue == best ? fmt::format("<color=red>{}</color>", revenue) : fmt::to_string(revenue);
    report += fmt::format("{} USD ({})\n", amount, entries[i]->Network);
  }
  return report;
}

bool AdUnits::IsReady(const std::string& unit) const { return Online().ads->IsReady(format, unit); }

}  // namespace velkaro
