#pragma once
// The fixture of the paint-scheme screens' tests: a scene test with the game data tables, the English
// texts and the picture sizes loaded, a fleet with paint schemes that the models take as from a reply,
// and the game server's side of the fake socket.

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
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/scene/Sprite.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace painting_test {

// Ship 101 (type 10100) wears instance 61001 (scheme 1010001, quality 3); 102 (type 10200) wears nothing.
// Also owned: 61002 (1020001, quality 3, made for 10200), 61003 (11100010, quality 5) and 61004 (scheme 1,
// quality 3). 100 units of material 1. Pieces: 25 of the 20 that scheme 1240001 takes, 12 of the 30 of
// 1300001.
inline nlohmann::json fleet() {
    return nlohmann::json::parse(R"({
      "user": {"uid": 7, "level": 55, "gold": 50000, "gem": 500, "vip": 0, "tutorial": 10},
      "tank": {"info": {
        "101": {"tanktype": "10100", "level": 10, "change": 0, "skill": [[1, 0], [11, 0], [231, 0]],
                "train": [0, 0, 0, 0], "trainadd": [], "painting": [61001]},
        "102": {"tanktype": "10200", "level": 10, "change": 0, "skill": [[1, 0], [11, 0], [231, 0]],
                "train": [0, 0, 0, 0], "trainadd": [], "painting": [0]}}},
      "painting": {"info": {"61001": {"cid": 1010001}, "61002": {"cid": 1020001}, "61003": {"cid": 11100010},
                            "61004": {"cid": 1}},
                   "up1": 100, "up2": 0},
      "paintingpieces": {"info": {"1240001": 25, "1300001": 12}}
    })");
}

class PaintingTest : public testing_support::ScreenTest {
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
    template <class T>
    static std::shared_ptr<T> top() {
        return std::dynamic_pointer_cast<T>(BaseDialog::topDialog());
    }
    static bool shown(BaseUi& screen, const std::string& name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
    static std::string text(BaseUi& screen, const std::string& name);
    // A picture path without its ending, as sprites and image views name what they show.
    static std::string stem(const std::string& path) { return path.substr(0, path.rfind('.')); }
    static std::string picture(BaseUi& screen, const std::string& name);
    // The texts of every label under `node`, in tree order.
    static std::vector<std::string> texts(const engine::Node& node);
    // The built cell at `index` (from 0) of a list.
    template <class T>
    static T* cell(ListView* list, std::size_t index) {
        if (!list || index >= list->cells().size()) return nullptr;
        auto holder = std::dynamic_pointer_cast<ListViewCell>(list->cells()[index]);
        return holder ? dynamic_cast<T*>(holder->ui()) : nullptr;
    }
};

}  // namespace painting_test
