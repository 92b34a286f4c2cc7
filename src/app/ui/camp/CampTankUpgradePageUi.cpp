/*
 * Draws one ship's upgrade page from the player, the ship record and the config tables.
 * loadTankInfo works out once whether a next level can be shown, and that single answer decides
 * the level label, the arrow, the gains and the cost, so they agree. The cost goes through
 * onValueChange and drawCost, which repaint the slots when the price or the ability to pay
 * changes. A ship given to the constructor is drawn in bindUiNode, otherwise the dialog calls
 * updateView.
 */
#include "app/ui/camp/CampTankUpgradePageUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/gameConfig/tankUpgradeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/models/TankAttrFunc.h"
#include "app/ui/camp/CampGrowthPageOpener.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampTankUpgradePageUi);
// The account's leader ship, as its growth dialog shows it.
static const DevOpener devOpener{"CampTankUpgradePageUi",
                                 growthPageOpener<CampTankUpgradePageUi>("tankId", "2001")};

namespace {
// The frame quality of the first cost slot while it shows a price; empty slots use quality 1.
constexpr int kGoldFrameQuality = 5;
}

CampTankUpgradePageUi::CampTankUpgradePageUi(std::optional<std::string> tankId, int fromType)
    : CampTankGrowthPageUi(uiPath("camp", "CampTankUpgradePageUi")), fromType_(fromType) {
    // Just stores the id; the drawing waits for bindUiNode.
    if (tankId) tankId_ = *tankId;
}

void CampTankUpgradePageUi::bindUiNode() {
    // These three are hidden once here, and loadTankInfo does not show them again.
    for (const char* name : {"evolvePanel", "reformArrowGreen", "reformLevelLabel"})
        setShown(field(name), false);
    // An empty id means the page was made by the dialog's pager, which names the ship later.
    if (!tankId_.empty()) loadTankInfo();
}

void CampTankUpgradePageUi::bindLocalString() {
    bindAttributeTitles();
    setLocalStringForLabel("lbTitleUpLevel", "camp_upgrade_tank_title");
    setStringForLabel("evolveTitleLabel", "");
    setStringForLabel("evolveLabel", "");
}

// Reads everything afresh from the models, so it can be called again after each upgrade. An
// unknown ship leaves the page unchanged.
void CampTankUpgradePageUi::loadTankInfo() {
    const nlohmann::json* ship = Tank::instance().getTankById(tankId_);
    if (!ship) return;
    const std::string shipType = type();
    const long long level = engine::wholeOr(engine::member(*ship, "level"), 1, "level");
    const long long change = engine::wholeOr(engine::member(*ship, "change"), 0, "change");
    const long long playerLevel = Player::instance().level();
    const auto maxPlayerLevel = engine::wholeOf(gameCfg::get("maxPlayerLevel"), "maxPlayerLevel");
    const auto shipCap = engine::wholeOf(engine::member(levelCfg::row(playerLevel), "tankLv"), "tankLv");
    // Both the player and the ship must be at their end. With a highest player level of 80, a
    // player at 80 and a ship at that level's cap give "Max"; a player at 50 with a ship at the
    // cap of 50 still sees 51. If either table value is missing the test is false.
    const bool atTop = maxPlayerLevel && playerLevel >= *maxPlayerLevel && shipCap && level >= *shipCap;
    // Empty when the table has no price for the step from this level, which also counts as the end
    // below. A ship type without a quality is priced as quality 1.
    const auto cost = tankUpgradeCfg::upgradeGold(tankCfg::quality(shipType).value_or(1), level);
    const bool showsMax = atTop || !cost;

    drawShipInfo(":");
    setStringForLabel("level1Label", std::to_string(level));
    setStringForLabel("level2Label", showsMax ? std::string("Max") : std::to_string(level + 1));
    // Only the label is taken modulo 6; the attributes and gains below use the full refit level.
    setStringForLabel("reformLabel", std::to_string(change % 6));
    setShown(field("ArrowGreen"), !showsMax);

    const nlohmann::json base = TankAttrFunc::getTankBaseAttr(shipType, level, change);
    const bool dm1 = attacksWithDm1();
    // A missing attribute is shown as 0.
    auto value = [&base](const char* name) {
        return engine::numberText(engine::numberOr(engine::member(base, name), 0));
    };
    setStringForLabel("hpLabel", value("hp"));
    setStringForLabel("atkLabel", value(dm1 ? "dm1" : "dm2"));
    setStringForLabel("df1Label", value("df1"));
    setStringForLabel("df2Label", value("df2"));
    setStringForLabel("speedLabel", value("spd"));
    // Pairs each gain label with its list in the ship's config. The attack gain follows the same
    // dm1 or dm2 choice as the attack value above, so the two belong to one another.
    const std::pair<const char*, const char*> gains[] = {{"hpAddLabel", "hpRate"},
                                                         {"atkAddLabel", dm1 ? "rateDm1" : "rateDm2"},
                                                         {"df1AddLabel", "rateDf1"},
                                                         {"df2AddLabel", "rateDf2"}};
    // The lists start at 1 and refit levels at 0, hence change + 1: a ship never refitted reads
    // the first entry.
    for (const auto& [label, rate] : gains)
        setStringForLabel(label, showsMax ? std::string("Max")
                                          : "+" + engine::numberText(engine::numberOr(
                                                      tankCfg::listEntry(shipType, rate, change + 1), 0)));

    // At the top a price from the table is dropped too, so the slot shows "--" and not a price
    // beside "Max".
    const std::optional<double> shownCost = showsMax ? std::nullopt : cost;
    // Exactly enough gold is enough: 500 against a price of 500 is payable. With no price this is
    // false.
    const bool canPay = shownCost && *shownCost <= Player::instance().gold();
    // Keyed on whether the gold is at hand too, so the colour follows the player's gold.
    const nlohmann::json drawn = {shownCost ? nlohmann::json(*shownCost) : nlohmann::json(), canPay};
    // The key is the pair of price and ability to pay. If gold falls from 600 to 400 at a price of
    // 500, the pair goes from 500, true to 500, false and the slot is drawn again; a fall to 550
    // changes nothing.
    onValueChange("needGold", drawn, [&] { drawCost(shownCost, canPay); });
}

// Each branch writes both labels of slot 1, filling one and emptying the other, so a redraw from
// price to "--" or back leaves no old text behind.
void CampTankUpgradePageUi::drawCost(std::optional<double> cost, bool canPay) {
    const engine::Color4B white{255, 255, 255, 255};
    const engine::Color4B red = colour("colorRed", {255, 0, 0, 255});
    // Parsed for its icon alone; the amount shown comes from `cost`. If nothing is parsed the
    // sprite keeps its texture.
    const RewardList gold = parseReward("3_1");
    if (auto* icon = field<engine::Sprite>("costIcon1"); icon && !gold.empty())
        loadTextureForSprite(icon, gold.front().icon);
    if (cost) {
        setStringForLabel("costCount1", "");
        setStringForLabel("costType1", engine::numberText(*cost) + getlocal("gold"));
        setColour(field<engine::Label>("costType1"), canPay ? white : red);
        setSpriteByQuality(field("ditu1"), kGoldFrameQuality);
    } else {
        setStringForLabel("costCount1", "--");
        setColour(field<engine::Label>("costCount1"), red);
        setStringForLabel("costType1", "");
        setSpriteByQuality(field("ditu1"), 1);
    }
    // An upgrade costs gold alone, so slots 2 and 3 are always emptied.
    for (int slot = 2; slot <= 3; ++slot) {
        const std::string number = std::to_string(slot);
        setStringForLabel("costCount" + number, "");
        setStringForLabel("costType" + number, "");
        setSpriteByQuality(field("ditu" + number), 1);
    }
}
