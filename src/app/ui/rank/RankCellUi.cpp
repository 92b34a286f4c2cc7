/*
 * Fills one row of a ranking from a JSON object, with the board's type deciding which value labels
 * are shown. The rank strip, portrait, level, name and ship are handled alike for the types,
 * except that alliance rankings load no portrait. The layout holds the labels of every ranking at
 * once, so each group is shown or hidden explicitly before its text is written. Rank style and
 * field reading come from rankStyle, which turns an unusable field into a blank.
 */
#include "app/ui/rank/RankCellUi.h"

#include <set>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/rank/RankStyle.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, RankCellUi, nlohmann::json, int);
static const DevOpener devOpener{
    "RankCellUi",
    {.arguments = {{"row", DevOpener::Kind::Json}, {"type", DevOpener::Kind::Number}},
     .sample =
         R"({"rank":2,"uid":2002,"name":"Ironclad","level":60,"vip":4,"pic":3,"alliance":"Loopback Fleet","stars":177},2)"}};

namespace {
constexpr double kGap = 8;
// Where the level stands: at the start of the name line, which then follows it.
constexpr double kLevelX = 255;
constexpr const char* kShipReward = "26_1_";

bool isAllianceRanking(int type) {
    return type == 7 || type == 8;
}
}  // namespace

RankCellUi::RankCellUi(nlohmann::json row, int type)
    : BaseListViewCellUi(uiPath("rank", "RankCellUi")), row_(engine::objectOr(row)), type_(type) {
    FLEET_HANDLERS(RankCellUi, peopleButtonClick);
}

void RankCellUi::bindLocalString() {
    rankStyle::show(*this, engine::member(row_, "rank"));
    const std::string picture = rankStyle::portrait(row_);
    // Rows of types 7 and 8 stand for alliances, so even a usable `pic` is not loaded for them.
    if (!picture.empty() && !isAllianceRanking(type_))
        loadTextureForSprite(field<engine::Sprite>("userPicSprite"), picture);

    const std::string level = rankStyle::text(row_, "level");
    auto* levelLabel = field<engine::Label>("leveLabel");
    auto* name = field<engine::Label>("userNameLabel");
    if (levelLabel && name) {
        levelLabel->setString(level.empty() ? "" : getlocal("rank_level", {level}));
        levelLabel->setPosition({kLevelX, name->position().y});
        // The name starts after the measured level text: with a level text 40 wide it stands at
        // 255 + 40 + 8 = 303, and with a blank level at 255. The level string must be set first,
        // because its width is read here.
        const double after = level.empty() ? kLevelX : kLevelX + levelLabel->contentSize().width + kGap;
        name->setPosition({after, name->position().y});
        name->setString(rankStyle::text(row_, "name"));
        if (auto* vip = findField("VipIcon")) {
            const bool hasVip = engine::numberOr(engine::member(row_, "vip"), 0) > 0;
            vip->setVisible(hasVip);
            // The name must already hold its text, since its width places the icon. With the name
            // at 303 and 100 wide and an icon 30 wide, x is 303 + 100 + 8 + 15 = 426; the last
            // term is half the icon's width.
            vip->setPosition({after + name->contentSize().width + kGap + vip->contentSize().width / 2,
                              name->position().y});
        }
    }

    const std::string ship = rankStyle::text(row_, "shipid");
    // Only an id that passes isPlainId is joined to the prefix, so id 12 is parsed as "26_1_12".
    // For any other id the list stays empty and the ship sprite is hidden.
    const RewardList shipReward = isPlainId(ship) ? parseReward(kShipReward + ship) : RewardList{};
    // The empty test has to come first, because front() on an empty list is undefined.
    const bool shipShown = !shipReward.empty() && !shipReward.front().icon.empty();
    if (shipShown) loadTextureForSprite(field<engine::Sprite>("userShipSprite"), shipReward.front().icon);
    setShown(findField("userShipSprite"), shipShown);

    // Both kinds of ranking share one caption and value pair, so at most one of these flags may be
    // true; type 1 sets neither and hides the pair.
    const bool alliance = type_ == 2 || type_ == 3 || type_ == 4 || type_ == 5;
    const bool members = isAllianceRanking(type_);
    setShown(findField("allianceLabel_N"), alliance || members);
    setShown(findField("allianceLabel"), alliance || members);
    if (alliance) {
        setStringForLabel("allianceLabel_N", getlocal("rank_alliance"));
        setStringForLabel("allianceLabel", rankStyle::text(row_, "alliance"));
    } else if (members) {
        setStringForLabel("allianceLabel_N", getlocal("rank_members"));
        setStringForLabel("allianceLabel", rankStyle::text(row_, "members"));
    }
    const bool wave = type_ == 4;
    setShown(findField("waveLabel_N"), wave);
    setShown(findField("waveLabel"), wave);
    if (wave) {
        setStringForLabel("waveLabel_N", getlocal("rank_wave"));
        setStringForLabel("waveLabel", rankStyle::text(row_, "wave"));
    }
    const bool power = type_ == 5;
    setShown(findField("fightingLabel"), power);
    if (power) setStringForLabel("fightingLabel", getlocal("rank_power", {rankStyle::text(row_, "power")}));
    const bool stars = type_ == 2 || type_ == 3;
    setShown(findField("starLabel"), stars);
    setShown(findField("starSprite"), stars);
    if (stars) setStringForLabel("starLabel", rankStyle::text(row_, "stars"));
    setShown(findField("allianceScore"), members);
    if (members) setStringForLabel("allianceScore", rankStyle::text(row_, "score"));
    setLocalStringForButton("peopleButton", "rank_look");
}

void RankCellUi::peopleButtonClick() {
    CommonDialogTool::tips(getlocal("unopened"));
}
