/*
 * Fills the same frame, name, amount and description nodes from either a parsed reward or a buff
 * record, with the show type choosing the path at init. For a reward the general texts are written
 * first, and some types then replace the amount or the description. For a buff the first texts are
 * set once, and after that each tick recomputes the amount from the buff's end time and the
 * server's clock. A reward tip is left alone by the tick.
 */
#include "app/ui/commonDialog/CommonItemTipDialog.h"

#include <algorithm>
#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Buff.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonItemTipDialog, std::string, std::optional<int>, std::optional<int>);
static const DevOpener devOpener{"CommonItemTipDialog",
                                 {.arguments = {{"reward", DevOpener::Kind::Text},
                                                {"vip", DevOpener::Kind::Number, true},
                                                {"showType", DevOpener::Kind::Number, true}},
                                  .sample = "1_2_1012"}};

namespace {
// The label is used unchecked, so callers must have ruled out a null one.
void colour(engine::Label* label, int quality) {
    const engine::Color3B c = getQualityColor(quality);
    label->setTextColor({c.r, c.g, c.b, 255});
}
}  // namespace

CommonItemTipDialog::CommonItemTipDialog(std::string tipReward, std::optional<int> vip,
                                         std::optional<int> ShowType)
    : BaseDialog(uiPath("commonDialog", "CommonItemTipDialog")),
      tipReward_(std::move(tipReward)),
      vip_(vip.value_or(0)),
      ShowType_(ShowType.value_or(0)) {}

void CommonItemTipDialog::init() {
    BaseDialog::init();
    if (auto* vipLine = field<engine::Label>("vipDescLabel")) {
        // A missing VIP level is stored as 0, so it hides the line just as 0 or a negative level
        // does.
        if (vip_ > 0)
            vipLine->setString(getlocal("monthsign_needVipLevel", {vip_}));
        else
            vipLine->setVisible(false);
    }
    setDialogOuterOpacityEnabled(false);
    initItem();
}

void CommonItemTipDialog::initItem() {
    if (ShowType_ == 0)
        initReward();
    else if (ShowType_ == 1 || ShowType_ == 2)
        initBuff();
    else
        engine::log("CommonItemTipDialog: no show type ", ShowType_);
}

void CommonItemTipDialog::initReward() {
    auto* frame = field<engine::Sprite>("equipmentFrame");
    auto* name = field<engine::Label>("itemNameLabel");
    auto* amount = field<engine::Label>("itemCountLabel");
    auto* desc = field<engine::Label>("itemDescLabel");
    if (!frame || !name || !amount || !desc) return;
    const RewardList rewards = parseReward(tipReward_);
    // The three texts are blanked so that the layout's own wording does not pass for a description
    // of the reward.
    if (rewards.empty()) {
        engine::log("CommonItemTipDialog: no reward in \"", tipReward_, "\"");
        name->setString("");
        amount->setString("");
        desc->setString("");
        return;
    }
    const RewardRecord& record = rewards.front();
    loadTextureForSprite(frame, getQualityBg(4, record.quality));
    auto cell = CommonItemCell::create(4, tipReward_);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(0, 0);
    // This is a plain pointer. The frame's child list keeps the cell alive once the local shared
    // pointer is gone, so `itemCell()` is good only while the cell stays in the frame.
    cell_ = cell.get();
    frame->addChild(cell);

    name->setString(record.title);
    colour(name, record.quality);
    amount->setString(getlocal("num") + ": " + (record.count ? std::to_string(*record.count) : ""));
    desc->setString(record.desc);

    const std::string id = record.rewardId.value_or("");
    // A part shows its main attribute in place of the count. With `remouldType` 2 and `basicValue`
    // 12.7 the line is the text of "tank_add_type_2", a colon and 12, since the value is rounded
    // down. A value that cannot be read as a number counts as 0.
    if (record.rewardType == RewardType::Part) {
        const nlohmann::json& row = partsCfg::get(id);
        // Leaving here keeps the count and description already written above.
        if (!row.is_object()) {
            engine::log("CommonItemTipDialog: no partsCfg row ", id);
            return;
        }
        const double base = engine::numberOrTextOf(engine::member(row, "basicValue")).value_or(0);
        amount->setString(getlocal("tank_add_type_" + engine::valueText(engine::member(row, "remouldType"))) +
                          getlocal("symbol_Colon") + engine::numberText(std::floor(base)));
    } else if (record.rewardType == RewardType::Blueprint) {
        // The sentence built around the title replaces the record's own description, so this must
        // follow the general texts. Part pieces work the same way with their own wording.
        desc->setString(getlocal("tips_Tank_Font1", {record.title}));
    } else if (record.rewardType == RewardType::PartPiece) {
        desc->setString(getlocal("tips_Parts_Font2", {record.title}));
    }
}

// Any type other than 1 gets the second buff, so callers have to rule out type 0 and unknown types
// first, as `initItem` and `fastTick` do.
const nlohmann::json& CommonItemTipDialog::buff() const {
    return ShowType_ == 1 ? Buff::instance().getcountryBattle1() : Buff::instance().getcountryBattle2();
}

// A buff that has run out shows no time left rather than a negative one.
double CommonItemTipDialog::secondsLeft() const {
    // With an end time of 1000 and a server time of 940 this gives 60; at 1010 the difference of
    // -10 becomes 0. A record without `et` reads as ending at 0 and so has no time left.
    const double end = engine::numberOr(engine::member(buff(), "et"), 0);
    return std::max(0.0, end - static_cast<double>(base().serverTime));
}

void CommonItemTipDialog::initBuff() {
    auto* frame = field<engine::Sprite>("equipmentFrame");
    auto* name = field<engine::Label>("itemNameLabel");
    auto* amount = field<engine::Label>("itemCountLabel");
    auto* desc = field<engine::Label>("itemDescLabel");
    if (!frame || !name || !amount || !desc) return;
    loadTextureForSprite(frame, ShowType_ == 1 ? "ccs/UiImages/militaryRank/WarCampBuff1.png"
                                               : "ccs/UiImages/militaryRank/WarCampBuff2.png");
    frame->setScale(kBuffIconScale);
    name->setString(getlocal("buffName"));
    // The bare time stands only until the first tick, which puts it into the "countryBuffTime"
    // sentence.
    amount->setString(formatSecond(secondsLeft()));
    // The buff's value is a fraction shown as a percentage: 0.25 becomes 25. A missing value shows
    // as 0.
    const double value = engine::numberOr(engine::member(buff(), "v"), 0) * 100;
    desc->setString(getlocal("buffInfoLable_font", {getlocal(ShowType_ == 1 ? "buff1" : "buff2", {value})}));
    // The drop is relative to the current position, so a second call would lower the text by
    // another 5. The method is meant to run once per dialog.
    desc->setPosition(desc->position().x, desc->position().y - kBuffDescDrop);
}

// The elapsed time passed in is not used. Working from the server's clock each time keeps the
// countdown from drifting when ticks are late or skipped.
void CommonItemTipDialog::fastTick(double) {
    if (ShowType_ != 1 && ShowType_ != 2) return;
    if (auto* amount = field<engine::Label>("itemCountLabel"))
        amount->setString(getlocal("countryBuffTime", {formatSecond(secondsLeft())}));
}
