#pragma once
// The fixture of the shared dialogs that send requests: the shared dialogs' scene test with the game
// server's side of the fake socket (what went out, and answers to it), the toasts on screen as texts, and
// dialogs shown and past their show animation.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CommonDialogsFixture.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"

namespace shared_layouts_test {

class RewardDialogsTest : public CommonDialogsTest {
  protected:
    void SetUp() override {
        CommonDialogsTest::SetUp();
        socket = testing_support::fakes().socket;
    }

    template <class T, class... Args>
    std::shared_ptr<T> open(Args&&... args) {
        auto dialog = BaseUi::make<T>(std::forward<Args>(args)...);
        dialog->show();
        runFrames(kShowFrames);
        return dialog;
    }

    // The requests that went out, as {cmd, params}.
    std::vector<nlohmann::json> sent() const {
        std::vector<nlohmann::json> out;
        for (const auto& request : socket->requests()) {
            const auto record = nlohmann::json::parse(request.text);
            nlohmann::json entry{{"cmd", record["cmd"]}};
            if (record.contains("params")) entry["params"] = record["params"];
            out.push_back(entry);
        }
        return out;
    }
    std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const auto& request : socket->requests())
            out.push_back(request.command);
        return out;
    }
    // The server answers the last request with `data` (ret 0) or refuses it with `ret`.
    void answer(const nlohmann::json& data, int ret = 0) {
        testing_support::answerLastRequest(data, ret);
        runFrames(1);
    }
    static std::vector<std::string> toasts() { return testing_support::toastsNewestFirst(); }
    static bool toasted(const std::string& text) {
        for (const auto& tip : CommonDialogTool::tipsList())
            if (tip->tipsContent() == text) return true;
        return false;
    }
    // A tap on the scene well away from every dialog's box.
    void tapBeside() { touch.tapAt({5, 5}); }

    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace shared_layouts_test
