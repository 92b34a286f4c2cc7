/*
 * Swaps the TZ environment variable and calls tzset after each change, since the C library's local
 * time conversions follow it only then.
 */
#include "support/TimeZone.h"

#include <cstdlib>
#include <ctime>

namespace testing_support {

TimeZone::TimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved_ = old, had_ = true;
    setenv("TZ", tz, 1);
    tzset();
}

TimeZone::~TimeZone() {
    if (had_)
        setenv("TZ", saved_.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace testing_support
