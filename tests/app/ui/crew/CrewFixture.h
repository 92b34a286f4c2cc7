#pragma once
// The fixture of the crew screens' tests: the fleet camp's fixture (tables, texts, the fake server) with
// a crew: "c1" (the major member) seated on line-up position 1, slot 1, "c101" owned and free, "c102"
// held as 10 pieces (its `comNeed`), specialty items and promotion items in the store.

#include <nlohmann/json.hpp>
#include <string>

#include "app/ui/camp/CampFixture.h"
#include "engine/ui/Label.h"

namespace crew_test {

using nlohmann::json;

inline json crewFleet() {
    json data = camp_test::fleet();
    data["user"]["level"] = 55;
    data["user"]["nickname"] = "Captain Test";
    data["user"]["vip"] = 3;
    data["lineup"]["info"][0]["crew"] = {"c1", false, false, false};
    data["crew"] = json::parse(R"({
      "info": {"c1": {"quality": 1, "level": 1, "rank": 1, "skill": {}},
               "c101": {"quality": 2, "level": 5, "rank": 1, "skill": {"s5": [3, 1]}}},
      "pinfo": {"c102": 10}
    })");
    data["storage"]["info"]["1233"] = 5;
    data["storage"]["info"]["1235"] = 3;
    data["military"] = {{"credit", 20000}};
    return data;
}

class CrewTest : public camp_test::CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        fill(crewFleet());
    }

    static std::string text(BaseUi& screen, const std::string& name) {
        auto* label = screen.field<engine::Label>(name);
        return label ? label->string() : std::string();
    }
    static bool shown(BaseUi& screen, const std::string& name) {
        engine::Node* node = screen.findField(name);
        return node && node->isVisible();
    }
    // The crew part of a reply: `info` and `pinfo` replaced.
    static json crewPart(const json& info, const json& pinfo = json::object()) {
        return {{"crew", {{"info", info}, {"pinfo", pinfo}}}};
    }
    std::string lastToast() const {
        const auto all = toasts();
        return all.empty() ? std::string() : all.back();
    }
};

}  // namespace crew_test
