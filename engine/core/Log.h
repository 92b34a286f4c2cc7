#pragma once
// Plain debug lines to the console, the client's only logging. Tests replace the sink to see what was said.
// A line is written with its control characters escaped ("\n", "\r", "\t", "\x1b", "\u009b"), so that
// outside text in it cannot forge a line of its own or steer the terminal.

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

namespace engine {

class Log {
  public:
    using Sink = std::function<void(const std::string& line)>;

    static void write(const std::string& line);
    // Passing an empty sink restores the console.
    static void setSink(Sink sink);
    // The lines written since the process started, whatever the sink: tells a cache whether making a value
    // said something.
    static std::uint64_t written();
};

template <class... Parts>
void log(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    Log::write(out.str());
}

}  // namespace engine
