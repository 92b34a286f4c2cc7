/*
 * Turns every native call into a logged failure, so game code runs its no-answer path on a
 * desktop; the callbacks and queue inherited from PhoneBridge still work.
 */
#include "engine/device/DesktopPhoneBridge.h"

#include "engine/core/Log.h"

namespace engine {

bool DesktopPhoneBridge::callStaticMethod(const std::string& className, const std::string& method,
                                          const std::string&, const nlohmann::json&, nlohmann::json& result) {
    log("phone bridge: no native ", className, ".", method, " on the desktop");
    // Overwritten even on failure, so a value left from an earlier call cannot pass for an answer.
    result = nullptr;
    return false;
}

bool DesktopPhoneBridge::callClassMethod(const std::string& className, const std::string& method,
                                         const nlohmann::json&, nlohmann::json& result) {
    log("phone bridge: no native ", className, ".", method, " on the desktop");
    result = nullptr;
    return false;
}

}  // namespace engine
