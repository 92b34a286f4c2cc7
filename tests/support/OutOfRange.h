#pragma once
// Numbers that a reply, a chat message or a data file may hold and that no whole number of the client
// holds: 1e19 and -1e19, the integer 9223372036854775807 (2^63 once read as a double) and 1e300. Every
// entry point that turns outside numbers into integers must take its default for each of them.

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace testing_support {

const std::vector<nlohmann::json>& outOfRangeNumbers();

}  // namespace testing_support
