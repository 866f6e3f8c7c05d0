/*
 * Blanks the numbers that mean "not set" and passes each event on to the analytics service with
 * its parameters in order.
 */
#include "game/online/analytics/HvFirebaseProp.h"

#include "platform/Services.h"

namespace velkaro {

EventValue ConvertToFirebaseParameter(const HvParameter& parameter) {
  // The negated test also catches NaN: -1 and NaN become empty, while -0.5 is kept.
  if (const auto* fraction = std::get_if<double>(&parameter.value); fraction && !(*fraction > -1)) return "";
  if (const auto* whole = std::get_if<int64_t>(&parameter.value); whole && *whole < 0) return "";
  return parameter.value;
}

void HvFirebaseProp::Event(IngameEventType, const std::string& eventName, const HvParameters& parameters) {
  EventValues values;
  for (const HvParameter& parameter : parameters) {
    values.emplace_back(parameter.key, ConvertToFirebaseParameter(parameter));
  }
  Online().analytics->LogEvent(eventName, values);
}

}  // namespace velkaro
