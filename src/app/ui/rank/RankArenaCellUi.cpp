/*
 * Draws one arena ranking row from the JSON object it keeps. All drawing happens in
 * bindLocalString, with no redraw per frame: the rank picks the style and the emblem, text fields
 * go straight to labels, and the ship picture is found by building a reward string and taking the
 * icon of the parsed result.
 */
#include "app/ui/rank/RankArenaCellUi.h"

#include <array>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/rank/RankStyle.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, RankArenaCellUi, nlohmann::json);
static const DevOpener devOpener{
    "RankArenaCellUi",
    {.arguments = {{"row", DevOpener::Kind::Json}},
     .sample =
         R"({"rank":1,"uid":3001,"name":"Tidebreaker","level":70,"vip":6,"pic":1,"shipid":"10100","power":98000,"score":72000})"}};

namespace {
// Joined with a ship id to form a reward string: "10100" gives "26_1_10100".
constexpr const char* kShipReward = "26_1_";
}

RankArenaCellUi::RankArenaCellUi(nlohmann::json row)
    : BaseListViewCellUi(uiPath("rank", "RankArenaCellUi")), row_(engine::objectOr(row)) {
    FLEET_HANDLERS(RankArenaCellUi, peopleButtonClick);
}

std::string RankArenaCellUi::emblem(int section) {
    static const std::array<const char*, kSections> pictures = {
        "ccs/UiImages/common/battle_duanwei_zuan.png", "ccs/UiImages/common/battle_duanwei_jin.png",
        "ccs/UiImages/common/battle_duanwei_yin.png", "ccs/UiImages/common/battle_duanwei_tong.png"};
    // Keeps the index within the array: section 4 reads index 3, while 0 or 5 falls back to
    // section 1 and reads index 0.
    if (section < 1 || section > kSections) section = 1;
    return pictures[static_cast<std::size_t>(section - 1)];
}

void RankArenaCellUi::bindLocalString() {
    const nlohmann::json& rank = engine::member(row_, "rank");
    rankStyle::show(*this, rank);
    const int section = gameCfg::arenaRankSection(engine::numberOr(rank, 0));
    const std::string picture = emblem(section);
    // The picture follows the section and not the panel, so all four sprites get the same one and
    // whichever is visible is right.
    for (int panel = 1; panel <= kSections; ++panel)
        loadTextureForSprite(field<engine::Sprite>("Dan" + std::to_string(panel) + "Sprite"), picture);
    const std::string level = rankStyle::text(row_, "level");
    // Without a level the label is blank, not a caption with a gap in it.
    setStringForLabel("leveLabel", level.empty() ? "" : getlocal("rank_level", {level}));
    setStringForLabel("userNameLabel", rankStyle::text(row_, "name"));
    const std::string ship = rankStyle::text(row_, "shipid");
    // An id that fails isPlainId never reaches the parser and leaves the list empty. The emptiness
    // test below must come first, since front() on an empty list is undefined; without an icon the
    // sprite is hidden.
    const RewardList shipReward = isPlainId(ship) ? parseReward(kShipReward + ship) : RewardList{};
    const bool shipShown = !shipReward.empty() && !shipReward.front().icon.empty();
    if (shipShown) loadTextureForSprite(field<engine::Sprite>("userShipSprite"), shipReward.front().icon);
    setShown(findField("userShipSprite"), shipShown);
    setStringForLabel("zhanli", getlocal("rank_powerTitle"));
    setStringForLabel("fightingLabel", rankStyle::text(row_, "power"));
    setStringForLabel("jifen", getlocal("rank_arenaScore"));
    setStringForLabel("jifenVal", rankStyle::text(row_, "score"));
    setLocalStringForButton("peopleButton", "rank_look");
}

void RankArenaCellUi::peopleButtonClick() {
    CommonDialogTool::tips(getlocal("unopened"));
}
