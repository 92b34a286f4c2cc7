#pragma once
// The fixture of the main screens' panels and dialogs: a scene test with the shipped tables, the English
// texts, the common configuration and the picture sizes loaded, the later areas' screens that the panels
// open stood in for by doubles that note what was opened, and the game server played by the test through
// the fake socket.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/PictureSizeTable.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace main_ui_test {

// A later area's screen: its class name and the arguments it was made with.
class ScreenDouble : public BaseUi {
  public:
    ScreenDouble(std::string name, nlohmann::json args) : name_(std::move(name)), args_(std::move(args)) {}
    std::string className() const override { return name_; }
    const nlohmann::json& args() const { return args_; }

  private:
    std::string name_;
    nlohmann::json args_;
};

class MainUiTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BaseDialog::resetShared();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        loadPictureSizeTable();
        socket = testing_support::fakes().socket;
        SceneDialogs::install(
            [this](const std::shared_ptr<BaseUi>& dialog) {
                std::string line = dialog->className();
                if (auto* screen = dynamic_cast<ScreenDouble*>(dialog.get());
                    screen && !screen->args().empty())
                    line += " " + screen->args().dump();
                opened.push_back(line);
            },
            [] {});
        for (const char* name :
             {"LongMarchDialog", "CountryBattleNotOpenDialog", "ContestDialog", "ArenaDialog",
              "CommandCenterDialog", "PaperDialog", "AllianceMyAllianceDialog", "AllianceJoinDialog",
              "PartsDialog", "CampDialog", "StorageDialog", "AwardCenterDialog", "WorldNpcDialog",
              "TomorrowRewardsDialog", "ChatDialog", "TasksDialog", "StrongerDialog", "OptionDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                    return BaseUi::make<ScreenDouble>(name, args);
                });
        Player::instance().update({{"uid", 42}, {"level", 60}, {"tutorial", 10}, {"nickname", "Nemo"}});
    }
    void TearDown() override {
        BaseDialog::resetShared();
        ScreenTest::TearDown();
    }

    // The commands sent so far.
    std::vector<std::string> commands() const {
        std::vector<std::string> sent;
        for (const auto& request : socket->requests())
            sent.push_back(nlohmann::json::parse(request.text)["cmd"].get<std::string>());
        return sent;
    }
    nlohmann::json lastRequest() const {
        if (socket->requests().empty()) return nullptr;
        return nlohmann::json::parse(socket->requests().back().text);
    }
    // The server's answer to the last request: `data` with `ret`, delivered at once.
    void answer(const nlohmann::json& data, int ret = 0) { testing_support::answerLastRequest(data, ret); }

    // The toasts on screen, oldest first.
    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }

    // The uses counted of a main-screen entry.
    static int clicks(int entry) {
        const nlohmann::json& touches = Misc::instance().getMainUiTouch();
        const std::string key = std::to_string(entry);
        return touches.is_object() && touches.contains(key) ? touches[key].get<int>() : 0;
    }

    static void setLevel(int level) { Player::instance().set("level", level); }

    std::shared_ptr<engine::FakeSocketService> socket;
    std::vector<std::string> opened;
};

}  // namespace main_ui_test
