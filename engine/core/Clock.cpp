/*
 * Holds the process-wide clock in one function-local static, fills it on demand, and works out
 * local midnights.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {
std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock;
    return clock;
}
const ResetRegistry::Entry kReset{"Clock", ResetRegistry::Layer::Devices, [] { Clock::install(nullptr); }};
}  // namespace

Clock& Clock::current() {
    // Made at first use, so that a process or test that installs its own never makes it.
    if (!installed()) installed() = std::make_shared<SystemClock>();
    // The reference shares no ownership: a later `install` may destroy this clock, so callers
    // should not keep it.
    return *installed();
}

void Clock::install(std::shared_ptr<Clock> clock) {
    installed() = std::move(clock);
}

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

long long localDayStart(double timestamp) {
    // Floor, not a bare cast, so -0.5 becomes -1 and stays before the epoch.
    std::time_t t = static_cast<std::time_t>(std::floor(timestamp));
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // -1 makes mktime decide whether daylight saving holds at midnight.
    local.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&local));
}

}  // namespace engine
