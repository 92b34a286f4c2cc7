/*
 * Plays the server over the fake socket that the last fresh start installed. It parses what the
 * client sent, and replies by pushing JSON text through the same socket and SocketHelper that the
 * app uses. The toast functions read the texts that the dialog code holds.
 */
#include "support/GameServerSide.h"

#include <gtest/gtest.h>

#include "app/network/SocketHelper.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"

namespace testing_support {

void answerLastRequest(const nlohmann::json& data, int ret) {
    auto& socket = *fakes().socket;
    // ADD_FAILURE records the failure but does not leave the function, so the return is needed to
    // keep back() off an empty list.
    if (socket.requests().empty()) {
        ADD_FAILURE() << "no request to answer";
        return;
    }
    const auto request = nlohmann::json::parse(socket.requests().back().text);
    const nlohmann::json reply = {
        {"ret", ret}, {"data", data}, {"cmd", request["cmd"]}, {"rnum", request["rnum"]}};
    // The order matters: the reply has to be in the socket before poll, and SocketHelper ticks
    // after that, so its callback has run when this function returns.
    socket.reply(reply.dump());
    socket.poll();
    SocketHelper::instance().tick();
}

std::vector<nlohmann::json> sentRequests() {
    std::vector<nlohmann::json> requests;
    for (const auto& request : fakes().socket->requests())
        requests.push_back(nlohmann::json::parse(request.text));
    return requests;
}

std::vector<std::string> sentCommands() {
    std::vector<std::string> names;
    for (const auto& request : sentRequests())
        names.push_back(request.value("cmd", ""));
    return names;
}

std::vector<std::string> toastsNewestFirst() {
    std::vector<std::string> texts;
    for (const auto& toast : CommonDialogTool::tipsList())
        texts.push_back(toast->tipsContent());
    return texts;
}

std::vector<std::string> toastsOldestFirst() {
    // This is a copy, so reversing it leaves the order of the toasts themselves alone.
    auto texts = toastsNewestFirst();
    std::reverse(texts.begin(), texts.end());
    return texts;
}

}  // namespace testing_support
