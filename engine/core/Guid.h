#pragma once
// A random identifier in the 8-4-4-4-12 hexadecimal form of a version-4 UUID.

#include <string>

namespace engine {

std::string makeGuid();

}  // namespace engine
