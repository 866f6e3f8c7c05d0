/*
 * Turns runtime type information into a short readable name: velkaro::Node* becomes Node.
 */
#include "engine/scene/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace velkaro {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, so free must release its buffer. If it returns null, the
  // raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
  std::string_view name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kNamespace = "velkaro::";
  if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
  if (name.ends_with('*')) name.remove_suffix(1);
  // The view points into the buffer that is freed on return, hence the copy.
  return std::string(name);
}

}  // namespace velkaro
