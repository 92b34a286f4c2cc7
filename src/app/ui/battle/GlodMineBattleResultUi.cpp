/*
 * Shows the outcome of a gold mine or alliance fight as two player names and rows of icon and
 * number. `setReward` works in layers, and their order matters: it first writes gold, ore and
 * military from the report, then lets the fight's type change or replace those rows, and last
 * blanks them where the rewards are not to be shown. Apart from that, the panel's class offers the
 * delayed request that sends a taunt after a fight, which uses none of the panel's state.
 */
#include "app/ui/battle/GlodMineBattleResultUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/allianceBattleCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, GlodMineBattleResultUi);
// The test server's plunder of a gold mine, won with three stars, as the battle's result dialog shows it.
static const DevOpener devOpener{
    "GlodMineBattleResultUi",
    {.arguments = {{"players", DevOpener::Kind::Json}, {"rewards", DevOpener::Kind::Json, true}},
     .sample = R"([{"name":"Admiral","lv":55},{"name":"Prospector","lv":52}],{"getGold":12000,"ore":30})",
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         auto panel = BaseUi::make<GlodMineBattleResultUi>();
         panel->setReward(listAt(args, 1), listAt(args, 2), 1, 3, true, "",
                          GlodMineBattleResultUi::kGoldMine);
         return panel;
     }}};

namespace {
// `kIcons` and `kNumbers` are parallel: the same index is the same row, and rows are numbered from
// 1 by the callers of `showRow`.
constexpr const char* kIcons[GlodMineBattleResultUi::kRows] = {"GoldIcon", "GoldMineIcon",
                                                               "MilitaryMineIcon"};
constexpr const char* kNumbers[GlodMineBattleResultUi::kRows] = {"GoldNumber", "GoldMineNumber",
                                                                 "MilitaryNumber"};
constexpr int kLostFight = -1;

// A missing or non-numeric value reads as "0", not as an empty label.
std::string amount(const nlohmann::json& value) {
    return engine::numberText(engine::numberOr(value, 0));
}
}  // namespace

GlodMineBattleResultUi::GlodMineBattleResultUi() : BaseUi(uiPath("battle", "GlodMineBattleResultUi")) {}

void GlodMineBattleResultUi::setReward(const nlohmann::json& playerData, const nlohmann::json& arr,
                                       const nlohmann::json& bid, const nlohmann::json& statr,
                                       const nlohmann::json& iswin, const std::string& flogkey,
                                       const std::string& type) {
    playerData_ = playerData;
    arr_ = arr;
    // A `bid` that is no whole number becomes 0 and so triggers neither of the blanking rules for
    // 2 and 3 below.
    bid_ = engine::wholeOf(bid, "bid").value_or(0);
    statr_ = statr;
    iswin_ = iswin;
    flogkey_ = flogkey;
    type_ = type;
    loadTextureForSprite(field<engine::Sprite>("spriteTitle"),
                         "languageRes/" + getPlatLanguage() + "/battle/winLose_img_txt_trophy_1.png");

    // Logged only; the name labels and rows are still filled from what the report holds.
    if (!playerData_.is_array() || playerData_.size() < 2)
        sendLog("gold mine result: the report names fewer than two players", "error");
    const char* names[] = {"anameLabel", "bnameLabel"};
    for (int i = 0; i < 2; ++i) {
        auto* label = field<engine::Label>(names[i]);
        if (!label) continue;
        label->setFontName(getFont(1));
        // `listAt` counts from 1, hence the shift from the loop's index.
        label->setString(engine::valueText(engine::member(listAt(playerData_, i + 1), "name")));
    }

    setStringForLabel("GoldNumber", amount(engine::member(arr_, "getGold")));
    setStringForLabel("GoldMineNumber", amount(engine::member(arr_, "ore")));
    // A military amount of 0 hides its row, number and icon both, whereas gold and ore show "0".
    const double military = engine::numberOr(engine::member(arr_, "military"), 0);
    setStringForLabel("MilitaryNumber", military != 0 ? engine::numberText(military) : "");
    setShown(field("MilitaryMineIcon"), military != 0);

    // The gold mine keeps the numbers written above and only swaps the picture of the ore row. The
    // two alliance types discard those numbers and build their own rows.
    if (type_ == kGoldMine) {
        loadTextureForSprite(field<engine::Sprite>("GoldMineIcon"), kOreIcon);
    } else if (type_ == kAllianceBattle) {
        showAllianceBattleRows();
    } else if (type_ == kAllianceContest) {
        clearRows();
        // The contest shows a single row, the star count, in the second place.
        showRow(2, kStarIcon, amount(statr_));
    }
    if (type_ == kAllianceBattle || type_ == kAllianceContest) {
        // A log replay shows another player's rewards to no one: only the player's own fight keeps its rows.
        const std::string owner = Split(flogkey_, "_").front();
        const auto ownerUid = engine::numberOrTextOf(owner);
        const long long ownUid = Player::instance().uid();
        // The log key starts with the owner's uid, up to the first underscore. For `bid` 2 the key
        // "1001_7" keeps the rows for player 1001 and blanks them for 1002; an owner that is no
        // number, or an own uid of 0, blanks them too.
        if (bid_ == 2 && (!ownerUid || ownUid == 0 || *ownerUid != static_cast<double>(ownUid))) clearRows();
    }
    // Applies to every type, and has to stay last so that no row is filled again after it.
    if (bid_ == 3) clearRows();
}

void GlodMineBattleResultUi::showAllianceBattleRows() {
    clearRows();
    // Only -1 counts as lost; a value that yields no whole number is taken as a win.
    const bool lost = engine::wholeOf(iswin_).value_or(0) == kLostFight;
    const RewardList rewards = parseReward(allianceBattleCfg::fightReward(!lost));
    // The cap keeps the row number within the icon and number tables however many rewards the
    // configuration gives.
    const int items = static_cast<int>(std::min<std::size_t>(rewards.size(), kRows));
    for (int i = 0; i < items; ++i)
        showRow(i + 1, rewards[i].icon, rewards[i].count ? engine::numberText(*rewards[i].count) : "");
    // The stars take the row after the last reward: two rewards put them in row 3. With no reward
    // at all they still go to row 2, leaving the first row blank. When the rewards use up all
    // rows, the stars are left out.
    if (items < kRows) showRow(std::max(items, 1) + 1, kStarIcon, amount(statr_));
}

// `row` counts from 1. An empty icon path keeps the sprite's present picture, and the sprite is
// made visible either way because `clearRows` may have hidden it.
void GlodMineBattleResultUi::showRow(int row, const std::string& icon, const std::string& text) {
    if (auto* sprite = field<engine::Sprite>(kIcons[row - 1])) {
        if (!icon.empty()) loadTextureForSprite(sprite, icon);
        sprite->setVisible(true);
    }
    setStringForLabel(kNumbers[row - 1], text);
}

void GlodMineBattleResultUi::clearRows() {
    for (int i = 0; i < kRows; ++i) {
        setStringForLabel(kNumbers[i], "");
        setShown(field(kIcons[i]), false);
    }
}

// The callback captures its three values by copy and not the panel, so it can still run after the
// panel is gone.
void GlodMineBattleResultUi::updateminegoldfightlog(const std::string& logKey, long long num,
                                                    const std::string& content) {
    // The dialog leaves the battle right after this call, taking the panel with it: the delay holds only the
    // taunt, and neither it nor the reply touches a screen.
    engine::Director::instance().scheduler().scheduleOnce(
        [logKey, num, content](double) {
            GameRequests::unguarded().updateminegoldfightlog(
                logKey, num, content, onSuccess([num](const nlohmann::json&) {
                    // Success is confirmed with a toast for `num` 0 alone; other values are sent
                    // without one.
                    if (num == 0) CommonDialogTool::tips(getlocal("GoldMine_UserSay_succes"));
                }));
        },
        kTauntDelay);
}
