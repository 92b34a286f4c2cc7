#pragma once
// The fixture of the part-robbing screens' tests: a scene test with the shipped tables and English texts,
// a fixed server clock, a level-40 player with 12 rob tokens, and the game server's side of the fake socket.
// Parts 7 (four pieces, one missing) and 9 (two of four pieces) have pieces of kinds 1 and 3.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/PictureSizeTable.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/resCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"
#include "support/TimeZone.h"

namespace rob_piece_test {

class RobPieceTest : public testing_support::ScreenTest {
  protected:
    static constexpr long long kNow = 1'800'046'800;

    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        resCfg::load("en");
        loadPictureSizeTable();
        base().setServerTime(kNow);
        user({{"level", 40}, {"rob", 12}, {"robst", kNow}, {"gem", 500}});
        pieces({{"7", {{"num", 1}, {"c", {{"100701", 1}, {"100702", 2}, {"100703", 1}}}}},
                {"9", {{"num", 1}, {"c", {{"100901", 1}, {"100903", 2}}}}}});
    }

    static void fill(const nlohmann::json& data) { ModelCenter::instance().fill(data); }
    static void user(nlohmann::json fields) {
        fields["uid"] = 7;
        fields["nickname"] = "Admiral";
        fill({{"user", fields}});
    }
    static void pieces(const nlohmann::json& info) {
        fill({{"partspieces", {{"protect", 0}, {"logs", nlohmann::json::array()}, {"info", info}}}});
    }
    static void part(const std::string& id, int kind, const nlohmann::json& pieceIds, int quality = 4) {
        GameConfigStore::instance().set(
            "partsCfg", id,
            {{"type", kind}, {"quality", quality}, {"icon", "parts_icon_7.png"}, {"pieces", pieceIds}});
    }
    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }
    static std::vector<std::string> commands() { return testing_support::sentCommands(); }
    static std::vector<nlohmann::json> sent() { return testing_support::sentRequests(); }
    static void answer(const nlohmann::json& data = nlohmann::json::object(), int ret = 0) {
        testing_support::answerLastRequest(data, ret);
    }
    static bool isOpen(const std::string& name) { return BaseDialog::getDialogForName(name) != nullptr; }

    testing_support::TimeZone zone{"UTC"};
};

}  // namespace rob_piece_test
