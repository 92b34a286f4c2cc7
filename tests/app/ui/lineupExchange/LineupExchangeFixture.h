#pragma once
// The fixture of the formation screens' tests: the fleet camp's scene test with a line-up of ships on
// positions 1, 2 and 7 (101, 102, 103; the rest empty), the formation record of the case, and the finger
// on the swap dialogs' cards, placed by the cards' boxes in the dialog panel.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/models/Matrix.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/lineupExchange/LineupExchangeBoardDialog.h"
#include "support/TouchDriver.h"

namespace lineup_test {

using json = nlohmann::json;

class LineupExchangeTest : public camp_test::CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        fill(fleetWithLineup());
    }

    static json fleetWithLineup() {
        json data = camp_test::fleet();
        data["lineup"]["info"][6] = {{"id", "103"}, {"leader", false}, {"parts", {"", "", "", ""}}};
        return data;
    }
    // The formation record: current `cm`, the levels of the unlocked formations, `star` steps reached.
    static void matrix(const std::string& cm, json levels, int star = 0) {
        json info = json::object();
        for (auto& [key, level] : levels.items())
            info[key] = {{"level", level}};
        fill({{"matrix", {{"cm", cm}, {"info", info}, {"star", star}}}});
    }

    // A point of the dialog panel on the scene.
    static engine::Vec2 onScene(const LineupExchangeBoardDialog& dialog, engine::Vec2 panelPoint) {
        return dialog.field("dialogPanel")->convertToWorldSpace(panelPoint);
    }
    // The centre of a position's card, plus `offset`, on the scene.
    static engine::Vec2 cardPoint(const LineupExchangeBoardDialog& dialog, int position,
                                  engine::Vec2 offset = {}) {
        const engine::Rect& bound = dialog.lsPosIndex().at(static_cast<std::size_t>(position - 1)).bound;
        return onScene(dialog, {bound.origin.x + bound.size.width / 2 + offset.x,
                                bound.origin.y + bound.size.height / 2 + offset.y});
    }
    // Presses at `from`, moves in three frames to `to` and lifts there.
    void drag(engine::Vec2 from, engine::Vec2 to) { finger.drag(from, to, 3); }

    std::string sentExchange() const {
        const json last = lastRequest();
        if (last.is_null() || last["cmd"] != "lineup.exchange") return "";
        return last["params"]["position1"].dump() + "," + last["params"]["position2"].dump();
    }

    testing_support::TouchDriver finger;
};

}  // namespace lineup_test
