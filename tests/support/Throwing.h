#pragma once
// What game code called from an entry of outside data may throw: a standard exception and a value of
// another type. Each entry's barrier must log it (the line named here) and go on.

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct ThrowCase {
    std::string name;
    std::function<void()> raise;
    // A part of the log line the barrier writes.
    std::string logged;
};

const std::vector<ThrowCase>& throwCases();

}  // namespace testing_support
