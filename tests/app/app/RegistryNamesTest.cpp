#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/ui/alliance/AllianceScreens.h"
#include "engine/core/ClassRegistry.h"
#include "support/HandlerNameCheck.h"
#include "support/RegistryNameCheck.h"

namespace {

// Classes that code or data names already but that are not written yet. The feature that writes one
// registers it and takes it off this list; the check fails while a registered class is still on it.
const std::set<std::string> kClassesToCome = {};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += "\n  " + line;
    return out;
}

TEST(RegistryNames, EveryClassNameThatCodeLayoutsAndDataAskForIsRegistered) {
    auto& registry = engine::ClassRegistry::instance();
    EXPECT_TRUE(registry.duplicateBuiltIns().empty()) << joined(registry.duplicateBuiltIns());

    testing_support::RegistryNameCheck check;
    check.addSourceTree(FLEET_SOURCE_DIR "/src", FLEET_SOURCE_DIR);
    check.addLayoutTree(FLEET_SOURCE_DIR "/res/ccs/ui", FLEET_SOURCE_DIR);
    std::ifstream editions(FLEET_SOURCE_DIR "/res/config/platCfg.json");
    check.addDataValues(nlohmann::json::parse(editions), "loginAnimClass", "LoginAnimation",
                        "res/config/platCfg.json");
    // Each dialog's opener names its class; an installed opener (the alliance screens') is no class.
    std::set<std::string> openers;
    for (const auto& name : DialogOpener::names()) {
        openers.insert(name);
        if (!DialogOpener::actionOf(name))
            check.addUse({name, "BaseUi", "the opener registered as " + name, std::nullopt, false});
    }
    EXPECT_TRUE(openers.count(AllianceScreens::kOpener)) << "the alliance screens install theirs";
    check.setOpeners(openers);

    const auto problems = check.problems(registry, kClassesToCome);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// A table class names its table (`tableName = "..."`), and code that reads a table without one names it
// to the store (`table("...")`); a name that no table registers reads as an empty table.
TEST(RegistryNames, EveryTableThatCodeNamesIsRegisteredOnce) {
    const auto& store = GameConfigStore::instance();
    EXPECT_TRUE(store.registeredTwice().empty()) << joined(store.registeredTwice());

    const std::regex named(R"re((?:tableName\s*=|GameConfigStore::instance\(\)\.table\()\s*"(\w+)")re");
    std::vector<std::string> unregistered;
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FLEET_SOURCE_DIR "/src")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), named), end; it != end; ++it) {
            ++found;
            const std::string name = (*it)[1];
            if (!store.registered().count(name))
                unregistered.push_back(name + " in " +
                                       std::filesystem::relative(entry.path(), FLEET_SOURCE_DIR).string());
        }
    }
    EXPECT_GT(found, 0u);
    EXPECT_TRUE(unregistered.empty()) << joined(unregistered);
}

// Buttons of existing layouts whose handler no class declares, by reason: "<Layout>.<button>". The
// feature that wires one takes it off this list; the check fails while a wired button is still on it.
const std::map<std::string, std::set<std::string>> kUnwiredButtons = {
    {"buttons that no screen ever wired: the screen shows them as the layout has them, and a tap does "
     "nothing",
     {"ActiveDialog.LButton", "ActiveDialog.RButton", "CampPartSelectCellUi.equipButton",
      "CountryBattleFeelingTopUi.goldButton", "CountryBattleFeelingTopUi.leftTipButton",
      "DoublePointUi.tankinfoButton", "MainUiFeelingTopBtnUi.btnCompetitiveRank",
      "MainUiFeelingTopBtnUiB.btnCompetitiveRank", "MedalUpgradeDialog.leftButton",
      "MedalUpgradeDialog.rightButton", "PaperTankRetiredUi.selectButton", "RobPieceResultUi.aButton",
      "RobPieceResultUi.bButton", "RobPieceResultUi.cButton", "ShopChoiceDrawUi.itemButtonLocation",
      "VipPackageCellUi.vipBoxButton"}},
    {"buttons hidden in the layout that no screen shows",
     {"CommonGetRewardBigDialog.shareButton", "CommonGetRewardDialog.shareButton",
      "MedalCampUi.closeButton"}},
    {"the design boards that no screen opens keep their buttons unwired",
     {"RaidersOfArkSearch.ChangeButton", "RaidersOfArkWar.ContentListItemButton",
      "RaidersOfArkWar.illustrationButton"}},
    {"the step buttons of the buy dialogs are bound by bindStepButtons (CommonBuyTimesDialog.cpp) on the "
     "dialog it "
     "is given, which the check does not follow",
     {"CommonBuyTimesDialog.jiaShiButton", "CommonBuyTimesDialog.jiaYiButton",
      "CommonBuyTimesDialog.jianShiButton", "CommonBuyTimesDialog.jianYiButton",
      "CommonNewDialog.jiaShiButton", "CommonNewDialog.jiaYiButton", "CommonNewDialog.jianShiButton",
      "CommonNewDialog.jianYiButton"}},
};

TEST(RegistryNames, EveryHandlerThatALayoutAsksForIsDeclaredByItsClass) {
    testing_support::HandlerNameCheck check;
    check.addSourceTree(FLEET_SOURCE_DIR "/src");
    check.addLayoutTree(FLEET_SOURCE_DIR "/res/ccs/ui", FLEET_SOURCE_DIR);
    std::set<std::string> unwired;
    for (const auto& [reason, buttons] : kUnwiredButtons)
        unwired.insert(buttons.begin(), buttons.end());
    const auto problems = check.problems(unwired);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

}  // namespace
