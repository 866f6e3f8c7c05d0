#pragma once

#include <string>
#include <typeinfo>

namespace velkaro {

/// A class's name as it is written in the code, without the project's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace velkaro
