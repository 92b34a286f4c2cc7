#pragma once
// The fixture of the medal screens' tests: the fleet camp's fixture with a player of level 55 (slots 1 to
// 3 open) whose line-up wears medals, with spare medals of every kind and honour points in the store.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/ui/Label.h"

namespace medal_test {

// Position 1 (ship 101) wears "w5" (50101, quality 5, level 20) in slot 1 and "w2" (20101 at level 5) in
// slot 2; position 2 (ship 102) wears nothing. Unworn: "u1" (20101 at level 3 with 50 experience and remould
// level 2), "q4" (40101) and "q5" (50201) at level 1, "q3" (30101 at level 2), "q2" (20201), and the
// experience medals "e5" (10905), "e7" (10907) and "e8" (10908).
inline nlohmann::json medalFleet() {
    nlohmann::json data = camp_test::fleet();
    data["user"]["level"] = 55;
    data["user"]["gem"] = 500;
    data["lineup"]["info"][0]["medal"] = {"w5", "w2"};
    data["lineup"]["info"][1]["medal"] = nlohmann::json::array();
    data["storage"]["info"]["1241"] = 1000;
    data["medal"] = nlohmann::json::parse(R"({"info": {
      "w5": {"t": "50101", "lv": 20, "clv": 0, "ep": 0},
      "w2": {"t": "20101", "lv": 5, "clv": 0, "ep": 0},
      "u1": {"t": "20101", "lv": 3, "clv": 2, "ep": 50},
      "q4": {"t": "40101", "lv": 1, "clv": 0, "ep": 0},
      "q5": {"t": "50201", "lv": 1, "clv": 0, "ep": 0},
      "q3": {"t": "30101", "lv": 2, "clv": 0, "ep": 0},
      "q2": {"t": "20201", "lv": 1, "clv": 0, "ep": 0},
      "e5": {"t": "10905", "lv": 1, "clv": 0, "ep": 0},
      "e7": {"t": "10907", "lv": 1, "clv": 0, "ep": 0},
      "e8": {"t": "10908", "lv": 1, "clv": 0, "ep": 0}}})");
    return data;
}

class MedalTest : public camp_test::CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        fill(medalFleet());
    }
    // `medalFleet()` with one medal record replaced or added.
    static nlohmann::json withMedal(const std::string& id, const nlohmann::json& record) {
        nlohmann::json data = medalFleet();
        data["medal"]["info"][id] = record;
        return data;
    }
    template <class T>
    static std::shared_ptr<T> dialogOf(const std::string& name) {
        return std::dynamic_pointer_cast<T>(BaseDialog::getDialogForName(name));
    }
    static std::shared_ptr<CommonGetRewardDialog> confirmation() {
        return dialogOf<CommonGetRewardDialog>("CommonGetRewardDialog");
    }
    template <class T, class... Args>
    std::shared_ptr<T> open(Args&&... args) {
        auto dialog = BaseUi::make<T>(std::forward<Args>(args)...);
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    static std::string text(BaseUi& screen, const char* name) {
        auto* label = screen.field<engine::Label>(name);
        return label ? label->string() : std::string();
    }
};

}  // namespace medal_test
