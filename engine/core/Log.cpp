#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}

std::uint64_t lines = 0;

constexpr char kHex[] = "0123456789abcdef";

// Lines carry text from outside (a server's message, a field of a reply): escaped, its control
// characters can neither end the line early, so that the rest passes for a line of its own, nor steer
// the terminal.
std::string escaped(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            out += {'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
        } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // The C1 controls in UTF-8, which terminals read as escapes too.
            out += {'\\', 'u', '0', '0', kHex[next >> 4], kHex[next & 0xf]};
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}
}  // namespace

void Log::write(const std::string& line) {
    ++lines;
    const std::string safe = escaped(line);
    if (sink()) {
        sink()(safe);
        return;
    }
    std::fprintf(stderr, "%s\n", safe.c_str());
}

std::uint64_t Log::written() {
    return lines;
}

void Log::setSink(Sink s) {
    sink() = std::move(s);
}

namespace {
const ResetRegistry::Entry kReset{"Log", ResetRegistry::Layer::Devices, [] { Log::setSink({}); }};
}  // namespace

}  // namespace engine
