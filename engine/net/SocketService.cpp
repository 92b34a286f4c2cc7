#include "engine/net/SocketService.h"

#include "engine/core/JsonRead.h"
#include "engine/net/AsioSocketService.h"

#include <cmath>

namespace engine {
namespace {
std::shared_ptr<SocketService>& installed() {
    static std::shared_ptr<SocketService> service = std::make_shared<AsioSocketService>();
    return service;
}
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

bool SocketService::answers(const std::string& replyCommand, std::optional<long long> replyRnum,
                            const std::string& requestCommand, std::optional<long long> requestRnum) {
    // The login reply is matched by its command alone: a login may be sent again under a new number
    // before the first one is answered.
    static const std::string login = "user.login";
    if (replyCommand == login) return requestCommand == login;
    return replyRnum && requestRnum && *replyRnum == *requestRnum;
}

SocketService& SocketService::current() {
    return *installed();
}

void SocketService::install(std::shared_ptr<SocketService> service) {
    installed() = service ? std::move(service) : std::make_shared<AsioSocketService>();
}

}  // namespace engine
