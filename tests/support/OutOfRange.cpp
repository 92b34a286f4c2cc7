/*
 * Supplies one shared list of numbers too large for the client's integers.
 */
#include "support/OutOfRange.h"

#include <nlohmann/json.hpp>

namespace testing_support {

const std::vector<nlohmann::json>& outOfRangeNumbers() {
    // The parsed entry stays a JSON integer; the others are doubles.
    static const std::vector<nlohmann::json> numbers{1e19, -1e19,
                                                     nlohmann::json::parse("9223372036854775807"), 1e300};
    return numbers;
}

}  // namespace testing_support
