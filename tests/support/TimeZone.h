#pragma once
// Puts the process in a fixed time zone for as long as it lives, and restores the zone it found.

#include <string>

namespace testing_support {

class TimeZone {
  public:
    explicit TimeZone(const char* tz);
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::string saved_;
    bool had_ = false;
};

}  // namespace testing_support
