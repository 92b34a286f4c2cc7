/*
 * Builds the page once in bindUiNode and then lets fastTick bring it up to date from two sources:
 * the activity's configuration, which gives the day rows and the special rewards, and the server's
 * state, which gives the total and the claimed marks. initLoading must run before updateRewardUi,
 * since the first makes the list and the day keys that the second turns into rows. The special
 * claim button, its ticks and its glow all come from the pure function specialState, so their
 * rules sit in one place. Claims and popups read the configuration again at the tap.
 */
#include "app/ui/active/recharge/SevenchargeNewUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/recharge/SevenchargeNewCellUi.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "app/ui/event/MothSignMsgBoxContentUi.h"
#include "app/ui/paper/PaperIconUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, SevenchargeNewUi);

namespace {

constexpr engine::Color3B kGreen{14, 182, 97};
constexpr engine::Color3B kWhite{255, 255, 255};

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(SevenchargeNewUi::kKey);
}

// The reward text configured for 3 or 5 days. A missing entry gives an empty text, which callers
// must be ready for: parseReward's result is checked for emptiness before its first record is
// used.
std::string special(const char* days) {
    return engine::textOr(engine::member(engine::member(config(), "specialRewards"), days), "");
}

// The fallback serves both while the common configuration is not loaded and when it has no colour
// of that name, so the labels can be painted at any moment.
engine::Color3B colour(const char* name, engine::Color3B fallback) {
    if (commonCfg::isLoaded())
        if (auto rgb = commonCfg::instance().colour(name)) return {rgb->r, rgb->g, rgb->b};
    return fallback;
}

// A null node or one that is not a label fails the cast and is skipped, so results of findField
// can be passed in unchecked.
void paint(engine::Node* node, engine::Color3B colour) {
    if (auto* label = dynamic_cast<engine::Label*>(node))
        label->setTextColor({colour.r, colour.g, colour.b, 255});
}

}  // namespace

// The rewards fall due in order: with 5 days or more, the 3-day reward is looked at first and the
// 5-day one only after it is claimed. For example, a total of 4 with claimed3 gives a dead button
// and the first tick, and the next day, at 5, the button is enabled and glows again with that tick
// kept. At 5 with nothing claimed no tick shows, and both ticks appear only once both marks are
// there.
SevenchargeNewUi::SpecialState SevenchargeNewUi::specialState(double total, bool claimed3, bool claimed5) {
    if (total < 3) return {false, false, false, false};
    if (total < 5)
        return claimed3 ? SpecialState{false, true, false, false} : SpecialState{true, false, false, true};
    if (!claimed3) return {true, false, false, true};
    if (!claimed5) return {true, true, false, true};
    return {false, true, true, false};
}

// The names run from effectButton1.png to effectButton6.png. The list is built once and handed out
// by reference, so callers share one copy for the life of the program.
const std::vector<std::string>& SevenchargeNewUi::effectButtonFrames() {
    static const std::vector<std::string> frames = [] {
        std::vector<std::string> names;
        for (int i = 1; i <= kGlowFrames; ++i)
            names.push_back("ccs/UiImages/effectButton/effectButton" + std::to_string(i) + ".png");
        return names;
    }();
    return frames;
}

void SevenchargeNewUi::setButtonEffect(engine::Node& button) {
    // fastTick calls this every frame while a reward is due. The tag test keeps it to one glow a
    // button, and keeps the running animation from being restarted.
    if (button.getChildByTag(kGlowTag)) return;
    // The sheet has to be registered before the sprite is made, because the "#" name refers to a
    // frame inside it and not to a file of its own.
    ResourceCache::current().addSpriteFrames(kGlowSheet, "ccs/plist/effectButton.webp");
    const auto& frames = effectButtonFrames();
    auto glow = engine::Sprite::create("#" + frames.front());
    glow->setTag(kGlowTag);
    glow->setName("effectButton");
    // Children are placed in the button's own space, so half its content size puts the glow at its
    // centre.
    glow->setPosition(button.contentSize().width / 2, button.contentSize().height / 2);
    // Six frames at 1/7 of a second each make one round of about 0.86 seconds, repeated until
    // removeButtonEffect stops it.
    glow->runAction(std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::Animate>(frames, kGlowFrameSeconds)));
    button.addChild(glow);
}

// Does nothing for another effect type, for a node that is not a button, or when no glow is there.
// The last case matters because fastTick calls it every frame without a due reward: the button's
// scale and actions are reset only on the frame that really takes a glow away, so other actions on
// the button are left to run.
void SevenchargeNewUi::removeButtonEffect(engine::Node& button, int effectType) {
    if (effectType != 1 || !dynamic_cast<engine::Button*>(&button)) return;
    auto* glow = button.getChildByTag(kGlowTag);
    if (!glow) return;
    glow->stopAllActions();
    glow->removeFromParent();
    button.setScale(1);
    button.stopAllActions();
}

SevenchargeNewUi::SevenchargeNewUi() : BaseUi(uiPath("active", "SevenchargeNewUi")) {
    FLEET_HANDLERS(SevenchargeNewUi, chargeButtonClick, getPaperButtonClick, commonItemButtonClick,
                   paperIconButtonClick);
}

void SevenchargeNewUi::bindUiNode() {
    setShown(findField("tankimg"), false);
    initLoading();
    updateRewardUi();
    if (auto* plate = field("Sprite"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "limActivity_sevencharge");
}

void SevenchargeNewUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("activityDescLabel", "newsevencharge_info_str");
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    // These are the captions before any state has arrived: 0 days charged, and the two thresholds,
    // 3 and 5, that specialState tests. showTotal later rewrites the first and only recolours the
    // other two.
    setStringForLabel("cumulativeLabel", getlocal("newsevencharge_Cumulative", {0}));
    setStringForLabel("chargenumtitle", getlocal("newsevencharge_charge_day", {3}));
    setStringForLabel("shipNameLabel", getlocal("newsevencharge_charge_day", {5}));
    setLocalStringForButton("getPaperButton", "GrowthPlanCellGet");
    setLocalStringForButton("chargeButton", "GrowthPlanGoToChage");
    setLocalStringForLabel("tanknameLable", "defense_oil_name_79");
}

// Runs again when the configuration changes. The list is made the first time its panel is found
// and then kept, while the day keys are read afresh on every call.
void SevenchargeNewUi::initLoading() {
    if (!listView_)
        if (auto* panel = field("Listview")) {
            const engine::Size row =
                BaseUi::getStaticSize("AccchargeCellUi", uiPath("active", "AccchargeCellUi"));
            listView_ = ListView::create(*panel, row.width, row.height, 1);
        }
    dayKeys_ = activityPage::sortedMarks(engine::member(config(), "gemRewards"));
}

void SevenchargeNewUi::updateRewardUi() {
    if (!listView_) return;
    listView_->clear();
    // The cell factories hold copies of the key and the callback, so they do not depend on the
    // loop variable or on dayKeys_, which initLoading replaces.
    const auto back = guarded([this](const std::string& day) { onTouchBack(day); });
    for (const std::string& key : dayKeys_)
        listView_->addCell([key, back]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<SevenchargeNewCellUi>(key, back);
        });
}

// Nothing to do here: a row reads its own claim state every frame, so the page needs no rebuild
// after a tap.
void SevenchargeNewUi::onTouchBack(const std::string&) {}

void SevenchargeNewUi::fastTick(double) {
    // Handled before the state is looked at, so the rows follow a changed configuration even while
    // the server has sent no state.
    if (onValueChange("config", config())) {
        initLoading();
        updateRewardUi();
    }
    const nlohmann::json& state = Activity::instance().getNewSevencharge();
    if (!state.is_object()) return;
    activityPage::refreshHeader(*this, state, true);

    const std::string three = special("3");
    // The icons are rebuilt only when their reward text differs from the last one seen. Only the
    // first record of each text is shown, and an empty text leaves the icon as it was.
    if (onValueChange("special3", three)) {
        const RewardList records = parseReward(three);
        auto* icon = dynamic_cast<CommonItemCellIconUi*>(findField("commonItemCellIconUi"));
        if (icon && !records.empty()) icon->setFromRewardData(records.front());
    }
    const std::string five = special("5");
    if (onValueChange("special5", five)) {
        const RewardList records = parseReward(five);
        auto* ship = dynamic_cast<PaperIconUi*>(findField("paperIconUi"));
        // The reward's id is optional and is dereferenced below, so it has to be tested here. It
        // names a ship, and the ship's entry in tankCfg gives the paperId that the icon needs.
        if (ship && !records.empty() && records.front().rewardId) {
            ship->setIconType(1);
            ship->setPaperId(
                engine::valueText(engine::member(tankCfg::get(*records.front().rewardId), "paperId")));
        }
    }
    const double total = engine::numberOr(engine::member(state, "total"), 0);
    if (onValueChange("total", total)) showTotal(total);

    // The marks are evaluated every frame, not only on a change of the total, because a claim
    // changes them while the total stays the same.
    const nlohmann::json& claimed = engine::member(state, "hadget");
    const SpecialState shown = specialState(total, activityMarks::hasValue(claimed, "spc3"),
                                            activityMarks::hasValue(claimed, "spc5"));
    auto* button = field<engine::Button>("getPaperButton");
    setButtonDisable(button, !shown.enabled);
    setShown(findField("haveSprite1"), shown.tick3);
    setShown(findField("haveSprite2"), shown.tick5);
    if (button) {
        if (shown.glow)
            setButtonEffect(*button);
        else
            removeButtonEffect(*button, 1);
    }
}

// Runs only when the total changes. The caption shows the total as it came, while the bar uses it
// clamped to 0 to 7 and cut to a whole number: a total of 9 fills seven segments, and 4 fills
// day1Image to day4Image. Segments are switched on here and never off.
void SevenchargeNewUi::showTotal(double total) {
    setStringForLabel("cumulativeLabel", getlocal("newsevencharge_Cumulative", {total}));
    const int reached = static_cast<int>(std::clamp(total, 0.0, static_cast<double>(kSegments)));
    for (int i = 1; i <= reached; ++i)
        setShown(findField("day" + std::to_string(i) + "Image"), true);
    const engine::Color3B white = colour("colorQuality1", kWhite);
    const engine::Color3B green = colour("colorGreen2", kGreen);
    paint(findField("chargenumtitle"), total >= 3 ? green : white);
    paint(findField("shipNameLabel"), total >= 5 ? green : white);
}

void SevenchargeNewUi::chargeButtonClick() {
    activityPage::openRecharge();
}

void SevenchargeNewUi::getPaperButtonClick() {
    // The popup's text is settled at the tap, before the request, from the same thresholds as
    // specialState. With 5 days and no spc3 mark one claim covers both rewards, joined by "|";
    // with spc3 present only the 5-day text is shown, and with 4 days only the 3-day one.
    const nlohmann::json& state = Activity::instance().getNewSevencharge();
    const bool claimed3 = activityMarks::hasValue(engine::member(state, "hadget"), "spc3");
    const double total = engine::numberOr(engine::member(state, "total"), 0);
    std::string rewards;
    if (total >= 5)
        rewards = claimed3 ? special("5") : special("3") + "|" + special("5");
    else if (total >= 3)
        rewards = special("3");
    // The reply may come after the hub dropped the page: it shows its popup and toast only.
    GameRequests::unguarded().getNewSevenChargeReward(
        std::nullopt, 1, onSuccess([rewards](const nlohmann::json&) {
            if (!rewards.empty()) BaseUi::make<CommonRewardNewUi>(rewards)->show();
            CommonDialogTool::tips(getlocal("GetSuccess"));
        }));
}

void SevenchargeNewUi::commonItemButtonClick() {
    CommonMsgBoxDialog::Button confirm{.color = "red", .title = getlocal("confirm"), .index = 1, .pos = 0.5};
    auto content = BaseUi::make<MothSignMsgBoxContentUi>(special("3"));
    BaseUi::make<CommonMsgBoxDialog>(getlocal("storage_prop_information"), std::vector{confirm},
                                     CommonMsgBoxDialog::Content{content})
        ->show();
}

// Opens the ship's details only if the 5-day reward has a first record with an id; otherwise the
// tap has no effect.
void SevenchargeNewUi::paperIconButtonClick() {
    const RewardList records = parseReward(special("5"));
    if (records.empty() || !records.front().rewardId) return;
    auto detail = BaseUi::make<CampTankDetailDialog>(nullptr, "handbook");
    detail->setShowType(2);
    detail->setTankId(*records.front().rewardId);
    detail->show();
}
