#include "engine/net/SocketService.h"

#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/net/AsioSocketService.h"

#include <cmath>

namespace engine {
namespace {
std::shared_ptr<SocketService>& installed() {
    static std::shared_ptr<SocketService> service;
    return service;
}
const ResetRegistry::Entry kReset{"SocketService", ResetRegistry::Layer::Devices,
                                  [] { SocketService::install(nullptr); }};
}  // namespace

const char* netEventName(NetEvent event) {
    switch (event) {
        case NetEvent::Connected:
            return "connected";
        case NetEvent::Closed:
            return "closed";
        case NetEvent::Error:
            return "error";
    }
    return "error";
}

std::optional<long long> SocketService::requestNumber(const nlohmann::json& message) {
    // A number with a fraction names no request.
    auto value = numberOf(member(message, "rnum"));
    if (!value || std::floor(*value) != *value) return std::nullopt;
    return wholeNumber(*value, "rnum");
}

std::optional<Reply> SocketService::readReply(std::string text, std::string* problem) {
    auto value = decodeJson(text, problem);
    if (!value || !value->is_object()) {
        if (value && problem) *problem = "not a JSON object";
        return std::nullopt;
    }
    Reply reply{textOr(member(*value, "cmd")), requestNumber(*value), std::move(*value), std::move(text)};
    return reply;
}

bool SocketService::answers(const std::string& replyCommand, std::optional<long long> replyRnum,
                            const std::string& requestCommand, std::optional<long long> requestRnum) {
    // The login reply is matched by its command alone: a login may be sent again under a new number
    // before the first one is answered.
    static const std::string login = "user.login";
    if (replyCommand == login) return requestCommand == login;
    return replyRnum && requestRnum && *replyRnum == *requestRnum;
}

bool SocketService::isPush(const Reply& reply) {
    return !reply.rnum && reply.command != "user.login";
}

bool SocketService::takePush(const Reply& reply) const {
    if (!isPush(reply)) return false;
    if (pushHandler_)
        pushHandler_(reply);
    else
        log("socket: a push \"", reply.command, "\" that nothing takes; dropped");
    return true;
}

SocketService& SocketService::current() {
    // Made at first use, so that a process or test that installs its own never makes it.
    if (!installed()) installed() = std::make_shared<AsioSocketService>();
    return *installed();
}

void SocketService::install(std::shared_ptr<SocketService> service) {
    installed() = std::move(service);
}

}  // namespace engine
