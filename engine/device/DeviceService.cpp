/*
 * Supplies the installation's id, fresh ids, Base64 text and the target's name. The id is held by
 * the key-value store in force, not by this class, while the target is fixed at compile time.
 */
#include "engine/device/DeviceService.h"

#include "engine/core/Base64.h"
#include "engine/core/Guid.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

std::string DeviceService::deviceId() {
    auto& store = KeyValueStore::current();
    std::string id = store.getString(kDeviceIdKey);
    // An empty stored text counts as no id, so a new one is made and replaces it.
    if (id.empty()) {
        id = guid();
        store.setString(kDeviceIdKey, id);
        // Flushed at once, since an id that never got written would differ on the next run.
        store.flush();
    }
    return id;
}

std::string DeviceService::guid() {
    return makeGuid();
}

std::string DeviceService::deviceBase64Encode(std::string_view text) {
    return base64Encode(text);
}

TargetPlatform DeviceService::targetPlatform() {
#if defined(__ANDROID__)
    return TargetPlatform::Android;
#elif defined(__APPLE__)
    return TargetPlatform::MacOS;
#else
    return TargetPlatform::Linux;
#endif
}

std::string DeviceService::platformName() {
    switch (targetPlatform()) {
        case TargetPlatform::Linux:
            return "linux";
        case TargetPlatform::MacOS:
            return "mac";
        case TargetPlatform::Android:
            return "android";
        case TargetPlatform::IPhone:
        case TargetPlatform::IPad:
            return "ios";
    }
    return "linux";
}

}  // namespace engine
