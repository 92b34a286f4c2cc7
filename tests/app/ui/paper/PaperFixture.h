#pragma once
// The fixture of the shipyard's tests: a scene test with the game data tables, the English texts and the
// common configuration loaded, a fleet that the models take as from a reply, and the game server's side
// of the fake socket.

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
#include "app/models/ModelServices.h"
#include "app/network/base.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace paper_test {

// Ship 101 (type 10100, quality 5) at position 1 and 102 (type 11300, quality 3) at position 8; off the
// lineup 103 (12400, quality 1), 104 (40300, quality 2), 105 (20100, quality 4) and 106 (10200, quality
// 5). Blueprint 1 held twice, 60 low-grade and 80 high-grade universal blueprints, no pieces.
inline nlohmann::json fleet() {
    auto ship = [](const char* type, int level, int change) {
        return nlohmann::json{{"tanktype", type},      {"level", level},
                              {"change", change},      {"skill", {{1, 0}, {11, 0}, {231, 0}}},
                              {"train", {0, 0, 0, 0}}, {"trainadd", nlohmann::json::array()},
                              {"painting", {0}},       {"use", {0, 1, 0, 0}}};
    };
    nlohmann::json slots = nlohmann::json::array();
    slots.push_back({{"id", "101"}, {"leader", true}, {"parts", {"", "", "", ""}}});
    for (int i = 2; i <= 7; ++i)
        slots.push_back(nlohmann::json::object());
    slots.push_back({{"id", "102"}, {"leader", false}, {"parts", {"", "", "", ""}}});
    return {
        {"user", {{"uid", 7}, {"level", 55}, {"gold", 50000}, {"gem", 100}, {"vip", 0}, {"tutorial", 10}}},
        {"lineup", {{"info", slots}}},
        {"tank",
         {{"info",
           {{"101", ship("10100", 10, 0)},
            {"102", ship("11300", 20, 0)},
            {"103", ship("12400", 1, 0)},
            {"104", ship("40300", 1, 0)},
            {"105", ship("20100", 1, 0)},
            {"106", ship("10200", 1, 0)}}}}},
        {"paper", {{"info", {{"1", 2}}}, {"up1", 60}, {"up2", 80}}},
        {"paperpieces", {{"info", nlohmann::json::object()}}}};
}

class PaperTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        loadPictureSizeTable();
        ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
            std::vector<LocalValue> filled(values.begin(), values.end());
            return filled.empty() ? getlocal(key) : getlocal(key, filled);
        });
        fill(fleet());
    }

    static void fill(const nlohmann::json& data) { ModelCenter::instance().fill(data); }

    // The command and params of each request sent, in order.
    static std::vector<nlohmann::json> sent() {
        std::vector<nlohmann::json> out;
        for (const auto& value : testing_support::sentRequests())
            out.push_back(
                {{"cmd", value["cmd"]}, {"params", value.value("params", nlohmann::json::object())}});
        return out;
    }
    static void answer(const nlohmann::json& data = nlohmann::json::object(), int ret = 0) {
        testing_support::answerLastRequest(data, ret);
    }
    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }

    // The open dialogs' class names, bottom first.
    static std::vector<std::string> dialogs() {
        std::vector<std::string> names;
        for (const auto& dialog : BaseDialog::showingDialog())
            names.push_back(dialog->className());
        return names;
    }
    template <class T>
    static std::shared_ptr<T> top() {
        return std::dynamic_pointer_cast<T>(BaseDialog::topDialog());
    }
    static bool shown(BaseUi& screen, const char* name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
};

}  // namespace paper_test
