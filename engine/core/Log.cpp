#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
}  // namespace

void Log::write(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::setSink(Sink s) {
    sink() = std::move(s);
}

namespace {
const ResetRegistry::Entry kReset{"Log", ResetRegistry::Layer::Devices, [] { Log::setSink({}); }};
}  // namespace

}  // namespace engine
