#pragma once
// What the screens still show wrong, by kind and cause, with the screens that show it. A listed screen
// may show that kind of finding and no other; a listed screen that no longer shows it fails the screens
// test, so that the lists shrink as the screens are mended.

#include <set>
#include <string>
#include <vector>

#include "ScreenReading.h"

namespace screens_test {

struct Pending {
    FindingKind kind;
    const char* reason;
    std::set<std::string> classes;
};
const std::vector<Pending>& pendingFindings();

// The screens that still write log lines that tell of a fault, by cause.
struct PendingLines {
    const char* reason;
    std::set<std::string> classes;
};
const std::vector<PendingLines>& pendingLines();

}  // namespace screens_test
