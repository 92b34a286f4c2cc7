#include "engine/core/ExceptionBarrier.h"

#include "engine/core/Log.h"

namespace engine {

void ExceptionBarrier::dropped(std::string_view where, const char* what) noexcept {
    // The log line itself may fail (no memory left); the barrier still holds.
    try {
        log(where, ": an exception was dropped: ", what);
    } catch (...) {
    }
}

}  // namespace engine
