// The pager shared by the ship upgrade, refit and training dialogs, run on each of them: the line-up order
// with its wrap and free positions, a ship off the line-up, the fleet order, the searches that find no
// other ship, the swipe lock of the guide, and the two pages that serve any number of turns.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "app/core/ui/lists/PageView.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampTankChangeDialog.h"
#include "app/ui/camp/CampTankGrowthPageUi.h"
#include "app/ui/camp/CampTankTrainDialog.h"
#include "app/ui/camp/CampTankTrainPageUi.h"
#include "app/ui/camp/CampTankUpgradeDialog.h"
#include "app/ui/camp/CampTankUpgradePageUi.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using json = nlohmann::json;

struct Kind {
    const char* name;
    std::function<std::shared_ptr<CampTankGrowthDialog>(const std::string&, bool)> make;
};

const Kind kKinds[] = {
    {"upgrade",
     [](const std::string& ship, bool lineup) { return BaseUi::make<CampTankUpgradeDialog>(ship, lineup); }},
    {"refit",
     [](const std::string& ship, bool lineup) { return BaseUi::make<CampTankChangeDialog>(ship, lineup); }},
    {"training",
     [](const std::string& ship, bool lineup) { return BaseUi::make<CampTankTrainDialog>(ship, lineup); }},
};

// The `data` of a reply of the test server's default scenario, its times at the test clock's present.
json serverData(const std::string& name) {
    std::ifstream file(FLEET_SOURCE_DIR "/res/testserver/default/game/" + name);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    text = std::regex_replace(text, std::regex(R"(\$\{now([-+][0-9]+)?\})"), "1700000000");
    return json::parse(text)["data"];
}

class CampTankGrowthDialogTest : public CampTest {
  protected:
    std::shared_ptr<CampTankGrowthDialog> open(const Kind& kind, const std::string& ship, bool lineup) {
        auto dialog = kind.make(ship, lineup);
        dialog->show();
        runFrames(30);
        return dialog;
    }
    // The ship the page in view shows.
    static std::string shown(const CampTankGrowthDialog& dialog) {
        auto* page = dynamic_cast<CampTankGrowthPageUi*>(dialog.curPartView());
        return page ? page->tankId() : std::string();
    }
    // A swipe over the middle of the page, left (+1: the next ship) or right (-1).
    void swipe(int increment) {
        touch.drag({320, 600}, {320 - increment * 200.0, 605}, 4);
        runFrames(20);
    }
    static json lineupOf(std::vector<std::string> ships) {
        json info = json::array();
        for (const std::string& ship : ships)
            info.push_back(ship.empty() ? json::object() : json{{"id", ship}, {"parts", {"", "", "", ""}}});
        while (info.size() < 8)
            info.push_back(json::object());
        return {{"info", info}};
    }
};

TEST_F(CampTankGrowthDialogTest, SwipesStepThroughTheShipsInTheDialogsOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> lineup;  // positions 1, 2, ...; "" a free one
        bool isLineup;
        const char* from;
        int increment;
        std::vector<std::string> expected;  // after each swipe
    } cases[] = {
        {"line-up wrap over free positions", {"101", "", "", "102"}, true, "102", 1, {"101", "102"}},
        {"line-up backwards", {"101", "", "", "102"}, true, "101", -1, {"102", "101"}},
        {"off the line-up, next from position 8 upward", {"101", "", "102"}, true, "103", 1, {"101"}},
        {"off the line-up, previous from position 6 downward", {"101", "", "102"}, true, "103", -1, {"102"}},
        {"one line-up ship shows itself again", {"", "", "101"}, true, "101", 1, {"101", "101"}},
        {"an empty line-up keeps the ship", {}, true, "103", -1, {"103"}},
        // The fleet order: line-up position 8 down to 1, then the ships off it (104 refit 2 before 103).
        {"all ships, last to first", {"101", "102"}, false, "103", 1, {"102", "101"}},
        {"all ships, first to last", {"101", "102"}, false, "102", -1, {"103", "104"}},
    };
    for (const Kind& kind : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.what);
            json data = fleet();
            data["lineup"] = lineupOf(c.lineup);
            fill(data);
            auto dialog = open(kind, c.from, c.isLineup);
            EXPECT_EQ(shown(*dialog), c.from) << "the first page shows the ship opened for";
            for (const std::string& expected : c.expected) {
                swipe(c.increment);
                EXPECT_EQ(dialog->tankId(), expected);
                EXPECT_EQ(shown(*dialog), expected);
            }
            EXPECT_LE(dialog->pageView()->pageCells().size(), 2u);
            dialog->close();
            runFrames(30);
        }
}

TEST_F(CampTankGrowthDialogTest, WithNoShipAtAllTheFleetOrderKeepsTheShip) {
    json data = fleet();
    data["lineup"] = lineupOf({});
    data["tank"]["info"] = json::object();
    fill(data);
    EXPECT_EQ(CampTankGrowthDialog::nextTankId("101", false, 1), "101");
    EXPECT_EQ(CampTankGrowthDialog::nextTankId("101", true, -1), "101");
}

TEST_F(CampTankGrowthDialogTest, TheGuideLocksSwipesUntilTheStepThatEndsIt) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        json data = fleet();
        data["user"]["tutorial"] = 5;
        data["storage"]["info"]["1013"] = 100;
        fill(data);
        auto dialog = open(kind, "101", true);
        EXPECT_FALSE(dialog->pageView()->isTouchScrollEnabled());
        swipe(1);
        EXPECT_EQ(dialog->tankId(), "101");

        // One successful step whose reply ends the guide.
        if (std::string(kind.name) == "upgrade") {
            ASSERT_TRUE(tap(*dialog, "upgradeButton"));
        } else if (std::string(kind.name) == "refit") {
            ASSERT_TRUE(tap(*dialog, "autoUpgradeButton"));
        } else {
            ASSERT_TRUE(tap(*dialog, "trainButton"));
        }
        ASSERT_FALSE(socket->requests().empty());
        json user = data["user"];
        user["tutorial"] = 10;
        answer({{"user", user}, {"tank", data["tank"]}});
        EXPECT_TRUE(dialog->pageView()->isTouchScrollEnabled());
        swipe(1);
        EXPECT_EQ(dialog->tankId(), "102");
        dialog->close();
        runFrames(30);
    }
}

TEST_F(CampTankGrowthDialogTest, TheTestServersRepliesShowOnThePages) {
    json login = serverData("user.login.json");
    // The refit of 2002 from refit level 3 takes four spare ships of its type; the login brings two.
    for (const char* spare : {"2911", "2912"})
        login["tank"]["info"][spare] = login["tank"]["info"]["2007"];
    fill(login);
    auto label = [](const CampTankGrowthDialog& dialog, const char* name) {
        return dialog.curPartView()->field<engine::Label>(name)->string();
    };

    auto refit = open(kKinds[1], "2002", true);
    EXPECT_EQ(label(*refit, "reformLabel"), "3");
    ASSERT_TRUE(tap(*refit, "autoUpgradeButton"));
    ASSERT_EQ(lastRequest()["cmd"], "tank.change");
    answer(serverData("tank.change.json"));
    EXPECT_EQ(label(*refit, "reformLabel"), "4");
    refit->close();
    runFrames(30);

    auto upgrade = open(kKinds[0], "2001", true);
    EXPECT_EQ(label(*upgrade, "level1Label"), "5");
    ASSERT_TRUE(tap(*upgrade, "upgradeButton"));
    answer(serverData("tank.upgrade/1.json"));
    EXPECT_EQ(label(*upgrade, "level1Label"), "6");
    upgrade->close();
    runFrames(30);

    auto train = open(kKinds[2], "2002", true);
    // The login holds four training items: the one-item mode.
    ASSERT_TRUE(tap(*train->curPartView(), "trainType3CheckBox"));
    ASSERT_TRUE(tap(*train, "trainButton"));
    ASSERT_EQ(lastRequest(),
              json({{"cmd", "tank.train"}, {"params", {{"tankId", "2002"}, {"traintype", 3}}}}));
    answer(serverData("tank.train.json"));
    EXPECT_EQ(label(*train, "hpTrainAddLabel"), "+12");
    EXPECT_EQ(label(*train, "df1TrainAddLabel"), "-1");
    ASSERT_TRUE(tap(*train, "saveButton"));
    answer(serverData("tank.savetrain.json"));
    EXPECT_EQ(label(*train, "hpTrainLabel"), "+112");
}

}  // namespace
}  // namespace camp_test
