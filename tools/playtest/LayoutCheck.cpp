/*
 * Joins the text checker's faults into one string, and throws only if that is not empty.
 */
#include "playtest/LayoutCheck.h"

#include "engine/ui/TextCheck.h"

namespace velkaro {

std::string DescribeTextFaults() {
  std::string said;
  // The break leads, so the first fault starts below the exception's heading.
  for (const TextFault& fault : TextCheck().TextFaults()) said += "\n  " + fault.Describe();
  return said;
}

void ThrowOnTextFaults() {
  if (const std::string faults = DescribeTextFaults(); !faults.empty()) {
    throw std::runtime_error("texts that cannot be read:" + faults);
  }
}

}  // namespace velkaro
