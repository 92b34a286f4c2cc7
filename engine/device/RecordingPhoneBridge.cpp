/*
 * Each native call is first recorded and then answered from a table keyed by method name alone.
 * Class, signature and arguments play no part in the choice, so an Android and an iOS call of the
 * same method get the same answer.
 */
#include "engine/device/RecordingPhoneBridge.h"

namespace engine {

bool RecordingPhoneBridge::callStaticMethod(const std::string& className, const std::string& method,
                                            const std::string& signature, const nlohmann::json& args,
                                            nlohmann::json& result) {
    calls_.push_back({Call::Kind::Android, className, method, signature, args});
    return reply(method, result);
}

bool RecordingPhoneBridge::callClassMethod(const std::string& className, const std::string& method,
                                           const nlohmann::json& record, nlohmann::json& result) {
    calls_.push_back({Call::Kind::Ios, className, method, {}, record});
    return reply(method, result);
}

void RecordingPhoneBridge::answer(const std::string& method, bool ok, nlohmann::json result) {
    answers_[method] = {ok, std::move(result)};
}

bool RecordingPhoneBridge::reply(const std::string& method, nlohmann::json& result) const {
    auto found = answers_.find(method);
    if (found == answers_.end()) {
        result = nullptr;
        return false;
    }
    // The answer stays in the table for later calls, and the result is filled in even when the
    // flag says failure.
    result = found->second.second;
    return found->second.first;
}

}  // namespace engine
