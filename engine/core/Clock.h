#pragma once
// The device's wall clock, injectable so that tests and headless runs step virtual time.

#include <memory>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch, with a fraction.
    virtual double now() const = 0;

    // The clock in force; the system clock until another is installed.
    static Clock& current();
    // Installs a clock for the process; nullptr restores the system clock.
    static void install(std::shared_ptr<Clock> clock);
};

class SystemClock : public Clock {
  public:
    double now() const override;
};

// Time that moves only when told to.
class VirtualClock : public Clock {
  public:
    explicit VirtualClock(double start = 0) : time_(start) {}
    double now() const override { return time_; }
    void set(double seconds) { time_ = seconds; }
    void advance(double seconds) { time_ += seconds; }

  private:
    double time_;
};

// The timestamp of 00:00:00 local time of the day that holds `timestamp`.
long long localDayStart(double timestamp);

}  // namespace engine
