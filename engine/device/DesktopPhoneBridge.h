#pragma once
// The bridge of the desktop build, which has no phone behind it: every native call fails with no result,
// so the game keeps its configured defaults, and no native answer ever comes.

#include "engine/device/PhoneBridge.h"

namespace engine {

class DesktopPhoneBridge : public PhoneBridge {
  public:
    bool callStaticMethod(const std::string& className, const std::string& method,
                          const std::string& signature, const nlohmann::json& args,
                          nlohmann::json& result) override;
    bool callClassMethod(const std::string& className, const std::string& method,
                         const nlohmann::json& record, nlohmann::json& result) override;
};

}  // namespace engine
