#pragma once
// The fixture of the inventory's tests: a scene test with the shipped game data tables, the English texts
// and the common configuration, a mid-game player, a server clock at a known instant, and the game
// server's side of the fake socket.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/PictureSizeTable.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace storage_test {

class StorageTest : public testing_support::ScreenTest {
  protected:
    static constexpr long long kNow = 1'800'000'000;

    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        loadPictureSizeTable();
        base().setServerTime(kNow);
        fill({{"user", {{"uid", 7}, {"level", 40}, {"gold", 1200}, {"gem", 500}, {"vip", 0}}}});
    }

    static void fill(const nlohmann::json& data) { ModelCenter::instance().fill(data); }
    static void hold(const nlohmann::json& info) { fill({{"storage", {{"info", info}}}}); }

    template <class T, class... Args>
    std::shared_ptr<T> open(Args&&... args) {
        auto dialog = BaseUi::make<T>(std::forward<Args>(args)...);
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    template <class T>
    static std::shared_ptr<T> top() {
        return std::dynamic_pointer_cast<T>(BaseDialog::topDialog());
    }

    static std::vector<std::string> commands() { return testing_support::sentCommands(); }
    static std::vector<nlohmann::json> sent() { return testing_support::sentRequests(); }
    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }
    static void clearToasts() { CommonDialogTool::removeAllTips(); }
    // The server answers the last request, then a frame runs.
    void answer(const nlohmann::json& data, int ret = 0) {
        testing_support::answerLastRequest(data, ret);
        runFrames(1);
    }

    static std::string text(BaseUi& screen, const std::string& label) {
        return screen.field<engine::Label>(label)->string();
    }
    static std::string title(BaseUi& screen, const std::string& button) {
        return screen.field<engine::Button>(button)->titleText();
    }
    static bool shown(BaseUi& screen, const std::string& name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
};

}  // namespace storage_test
