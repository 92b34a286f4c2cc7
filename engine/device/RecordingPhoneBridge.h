#pragma once
// A bridge for tests: it records every native call with its class, method, signature and arguments,
// answers each method as the test told it, and lets the test play the native side's answers through
// `postCallback` and `postGlobal`.

#include "engine/device/PhoneBridge.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {

class RecordingPhoneBridge : public PhoneBridge {
  public:
    struct Call {
        enum class Kind { Android, Ios };
        Kind kind = Kind::Android;
        std::string className;
        std::string method;
        std::string signature;  // empty for iOS
        nlohmann::json args;    // the Android argument list, or the iOS record
    };

    bool callStaticMethod(const std::string& className, const std::string& method,
                          const std::string& signature, const nlohmann::json& args,
                          nlohmann::json& result) override;
    bool callClassMethod(const std::string& className, const std::string& method,
                         const nlohmann::json& record, nlohmann::json& result) override;

    const std::vector<Call>& calls() const { return calls_; }
    // How `method` answers from now on; a method never answered fails with a null result.
    void answer(const std::string& method, bool ok, nlohmann::json result = nullptr);

  private:
    bool reply(const std::string& method, nlohmann::json& result) const;

    std::vector<Call> calls_;
    std::map<std::string, std::pair<bool, nlohmann::json>> answers_;
};

}  // namespace engine
