/*
 * Keeps the process-wide audio device in a function-local static: install() replaces it, current()
 * hands it out, and the reset entry in the Devices layer drops it.
 */
#include "app/managers/AudioDevice.h"

#include <stdexcept>

#include "engine/core/ResetRegistry.h"

namespace {
std::shared_ptr<AudioDevice>& installed() {
    static std::shared_ptr<AudioDevice> device;
    return device;
}
}  // namespace

// The reference holds only while the device stays owned; install() releases the previous one.
AudioDevice& AudioDevice::current() {
    if (!installed()) throw std::logic_error("no audio device is installed");
    return *installed();
}

void AudioDevice::install(std::shared_ptr<AudioDevice> device) {
    installed() = std::move(device);
}

namespace {
const engine::ResetRegistry::Entry kReset{"AudioDevice", engine::ResetRegistry::Layer::Devices,
                                          [] { AudioDevice::install(nullptr); }};
}  // namespace
