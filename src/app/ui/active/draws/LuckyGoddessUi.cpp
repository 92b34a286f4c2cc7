/*
 * Builds the wish page from the activity's configuration once, then redraws from the live state on
 * each fastTick. The two wish buttons meet in setTakeReward, which checks the gems, sends the
 * request and, on the reply, opens the reward popup and asks for the log again. Log replies end in
 * showLog, which replaces both the total and the rows. Replies arrive later than their requests,
 * so the callbacks test the state again before they touch the page. The remaining buttons only
 * open message boxes.
 */
#include "app/ui/active/draws/LuckyGoddessUi.h"

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/draws/LuckyGoddessRewardDialog.h"
#include "app/ui/active/draws/LuckyGoddessRewardLookDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, LuckyGoddessUi);

namespace {

// Looked up at each call and not kept by the page. Callers test is_object() where a missing state
// must stop them.
const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(LuckyGoddessUi::kKey);
}

std::string twoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// The local hours and minutes of a server timestamp.
std::string localClock(double seconds) {
    // A value without a whole number falls back to 0, the epoch. The hours and minutes follow the
    // time zone of the device, not that of the server.
    const auto t = static_cast<std::time_t>(engine::wholeNumber(seconds).value_or(0));
    std::tm local{};
    localtime_r(&t, &local);
    return twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min);
}

// The digits of a plain decimal text ("0.125", "-3", "12."), split at its point; none for anything else.
std::optional<std::pair<std::string, std::string>> decimalParts(const std::string& text) {
    // A leading minus is skipped here and does not appear in the parts, so percentOf has to look
    // at the text again for the sign. A plus sign, an exponent or a second point makes the text no
    // plain decimal.
    std::size_t at = text.empty() || text[0] != '-' ? 0 : 1;
    std::string whole, fraction;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            (point ? fraction : whole) += c;
        } else {
            return std::nullopt;
        }
    }
    // Texts such as "", "-" and "." pass the loop without a digit and are refused here; ".5" and
    // "12." have one and are kept.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    return std::pair{whole, fraction};
}

}  // namespace

LuckyGoddessUi::LuckyGoddessUi() : BaseUi(uiPath("active", "LuckyGoddessUi")) {
    FLEET_HANDLERS(LuckyGoddessUi, take1ButtonClick, take10ButtonClick, lookButtonClick, chargeButtonClick,
                   infoButtonClick);
}

std::string LuckyGoddessUi::clockText(double seconds) {
    // Negative seconds count as 0 and fractions are dropped: 3725.9 becomes 3725, shown as
    // "01:02:05". Hours are not wrapped at a day, so 360000 gives "100:00:00".
    const auto total = static_cast<long long>(std::max(0.0, std::floor(seconds)));
    return twoDigits(total / 3600) + ":" + twoDigits(total % 3600 / 60) + ":" + twoDigits(total % 60);
}

// Moves the decimal point two places in the text instead of multiplying, because binary arithmetic
// would show 0.07 × 100 as 7.000000000000001. For "0.125" the parts are "0" and "125"; two digits
// move over to give "012" and "5", the leading zero goes, and the result is "12.5".
std::string LuckyGoddessUi::percentOf(const nlohmann::json& rate) {
    const std::string text = rate.is_string() ? rate.get<std::string>() : rate.is_number() ? rate.dump() : "";
    const auto parts = decimalParts(text);
    if (!parts) return text;
    const bool negative = text[0] == '-';
    std::string whole = parts->first, fraction = parts->second;
    // Padding to two digits makes sure there are two to move: "0.3" has the fraction "3", which
    // becomes "30" and gives "30".
    fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
    // Strips leading zeros but keeps the last digit. For "0.001" the whole part is "000", no other
    // digit is found, and the limit of size - 1 leaves "0", giving "0.1".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    const std::string figure = whole + (fraction.empty() ? "" : "." + fraction);
    // A negative zero loses its sign, so "-0.00" reads "0".
    return (negative && figure != "0" ? "-" : "") + figure;
}

// percentOf can hand back the server's own text unchanged, so its result is escaped like the plain
// fields. The clock is built here from numbers and needs no escaping.
std::string LuckyGoddessUi::logRow(const nlohmann::json& entry) {
    auto plain = [&entry](const char* field) {
        return escapeRichText(engine::valueText(engine::member(entry, field)));
    };
    return getlocal(
        "wishwellLog",
        {plain("zoneId"), plain("nickname"), escapeRichText(percentOf(engine::member(entry, "rate"))) + "%",
         plain("ret_num"), localClock(engine::numberOr(engine::member(entry, "create_time"), 0))});
}

void LuckyGoddessUi::bindLocalString() {
    setLocalStringForButton("lookButton", "wishwellBtnLook");
    setLocalStringForButton("chargeButton", "crushEggsUi_reward");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
}

void LuckyGoddessUi::bindUiNode() {
    screenAdaptation();
    initLoading();
}

// Acts only on windows taller than the design height, lowering the button panel by half the
// surplus: at 1136 it moves down by (1136 - 960) / 2 = 88.
void LuckyGoddessUi::screenAdaptation() {
    const double height = engine::Director::instance().winSize().height;
    if (height <= kDesignHeight) return;
    if (auto* panel = findField("btnPanel"))
        panel->setPosition(panel->position().x, panel->position().y - (height - kDesignHeight) / 2);
}

void LuckyGoddessUi::initLoading() {
    const nlohmann::json& config = ActivityCfg::instance().getCfgByKey(pActiveKey_);
    // A missing price becomes 0, while a missing cooldown stays empty: freeWishOpen takes the
    // empty value as closed, where a 0 would open the free wish at once.
    pCost1_ = engine::numberOrTextOf(engine::member(config, "cost")).value_or(0);
    pCost10_ = engine::numberOrTextOf(engine::member(config, "tenCost")).value_or(0);
    pFreeCd_ = engine::numberOrTextOf(engine::member(config, "freeCd"));
    setStringForLabel("activityDescLabel", getlocal(pActiveKey_ + "Des", {engine::member(config, "points")}));
    setStringForLabel("Get1Score", getlocal("lucktoturnintegral", {engine::member(config, "points")}));
    setStringForLabel("Get10Score", getlocal("lucktoturnintegral", {engine::member(config, "tenPoints")}));
    // The free label and the single wish's price and countdown start hidden together;
    // showFreeState later shows one side or the other.
    for (const char* hidden : {"labelGemFree", "labelGem1", "spriteGem1", "labelCountdown"})
        setShown(findField(hidden), false);
    setStringForLabel("takeLabel", "0");
    setLocalStringForLabel("rankLable", "arena_currentScore");
    setStringForLabel("labelGem1", engine::numberText(pCost1_));
    setStringForLabel("labelGem10", engine::numberText(pCost10_));
    setStringForLabel("labelCountdown", "00:00:00");
    setLocalStringForLabel("labelGemFree", "wishwellTakeFree");
    setLocalStringForLabel("labelLogNull", "wishwellLogNot");
    setShown(findField("labelLogNull"), false);

    art_text_ = activityPage::titleInPlaceOf(*this, "TitleLable", "limActivity_wishwell");
    // Puts an art-font label in the place of a layout label, with the same parent, position and
    // anchor, and hides the original. It returns null when the field or its parent is missing, so
    // users of the result must test it.
    auto inPlaceOf = [this](const char* labelField,
                            const std::string& text) -> std::shared_ptr<engine::Label> {
        auto* label = findField(labelField);
        if (!label || !label->parent()) return nullptr;
        label->setVisible(false);
        auto art =
            activityPage::addActivityFontLabel(*label->parent(), label->position(), text, kWellTextScale);
        art->setAnchorPoint(label->anchorPoint());
        art->setName(std::string(labelField) + "Art");
        return art;
    };
    pTextArtValue_ = inPlaceOf("labelRewardValue", "0");
    pTextArtValue2_ = inPlaceOf("labelCurRewardTitle", getlocal("wishwellCurRewardTitle"));

    // The list has to exist before the log is asked for, since showLog adds no rows without one.
    if (auto* panel = findField("rewardLogPanel")) pListInfoView_ = createListView(*panel, 1);
    updateRewardLog();
}

std::optional<double> LuckyGoddessUi::secondsToFree() const {
    const nlohmann::json& wishwell = state();
    if (!wishwell.is_object() || !pFreeCd_) return std::nullopt;
    const auto gettime = engine::numberOrTextOf(engine::member(wishwell, "gettime"));
    if (!gettime) return std::nullopt;
    // Both times are in seconds. With a cooldown of 3600 and 600 seconds elapsed, 3000 remain.
    const double elapsed = static_cast<double>(base().serverTime) - *gettime;
    if (elapsed >= *pFreeCd_) return 0.0;
    return elapsed < 0 ? 0.0 : *pFreeCd_ - elapsed;
}

bool LuckyGoddessUi::freeWishOpen() const {
    const nlohmann::json& wishwell = state();
    if (!wishwell.is_object() || !pFreeCd_) return false;
    const auto gettime = engine::numberOrTextOf(engine::member(wishwell, "gettime"));
    return gettime && static_cast<double>(base().serverTime) - *gettime >= *pFreeCd_;
}

void LuckyGoddessUi::showFreeState() {
    // Whether the wish is free comes from freeWishOpen and not from the seconds, because unknown
    // seconds also turn into 0 below and must not read as free.
    const bool free = freeWishOpen();
    const double remaining = free ? 0 : secondsToFree().value_or(0);
    // The flag and the seconds are compared as one pair, so the labels are redrawn when either
    // changes and left alone otherwise.
    if (!onValueChange("freeWish", nlohmann::json::array({free, remaining}))) return;
    setShown(findField("labelGemFree"), free);
    for (const char* paid : {"labelGem1", "spriteGem1", "labelCountdown"})
        setShown(findField(paid), !free);
    if (!free) setStringForLabel("labelCountdown", clockText(remaining) + getlocal("wishwellTimeFree"));
}

void LuckyGoddessUi::fastTick(double) {
    const nlohmann::json& wishwell = state();
    if (!wishwell.is_object()) return;
    activityPage::refreshHeader(*this, wishwell, true);
    showFreeState();
    // Points are compared apart from the free state, so a change in one does not redraw the other.
    const nlohmann::json& point = engine::member(wishwell, "point");
    if (onValueChange("point", point)) setStringForLabel("takeLabel", engine::valueText(point));
}

// The free wish skips the gem check. True means that the request was sent, not that the server
// granted the wish.
bool LuckyGoddessUi::setTakeReward(int kind) {
    if (kind != kFree) {
        const double price = kind == kTen ? pCost10_ : pCost1_;
        if (Player::instance().gem() < price) {
            CommonDialogTool::tips(getlocal("error_gemNotEnough"));
            return false;
        }
    }
    requests().getWishwellRewards(
        kind, onSuccess([this, kind](const nlohmann::json& data) {
            const bool ten = kind == kTen;
            // Repeating goes through the button handlers, so the gems and the free wish are
            // checked anew. After a free wish the repeat is a single wish, which costs gems unless
            // the cooldown is over again.
            auto again = guarded([this, ten] {
                if (!state().is_object()) return;
                if (ten)
                    take10ButtonClick();
                else
                    take1ButtonClick();
            });
            const nlohmann::json title = {{"btnName", getlocal("wishwellBtnTake", {ten ? 10 : 1})},
                                          {"consume", engine::numberText(ten ? pCost10_ : pCost1_)}};
            BaseUi::make<CommonRewardNewUi>(engine::textOr(engine::member(data, "rewards")), again, 1, title)
                ->show();
            if (state().is_object()) updateRewardLog();
        }));
    return true;
}

void LuckyGoddessUi::updateRewardLog() {
    requests().getWishwellLog(onSuccess([this](const nlohmann::json& data) {
        // The state can vanish between the request and its reply, so it is tested here rather than
        // before sending.
        if (!state().is_object()) return;
        showLog(data);
    }));
}

void LuckyGoddessUi::showLog(const nlohmann::json& data) {
    // The total is written before the list test, so it is updated even when the layout has no log
    // panel.
    if (pTextArtValue_) pTextArtValue_->setString(engine::valueText(engine::member(data, "totalGem")));
    if (!pListInfoView_) return;
    // Each reply stands for the whole log. Without clearing, the rows of the previous reply would
    // stay above the new ones.
    pListInfoView_->removeAllItems();
    // A `log` that is no array counts as empty and shows the notice for an empty log.
    const nlohmann::json& log = engine::arrayOr(engine::member(data, "log"));
    setShown(findField("labelLogNull"), log.empty());
    for (const nlohmann::json& entry : log) {
        auto row = RichTextNode::create(pListInfoView_->contentSize(), logRow(entry), "", kLogFontSize);
        pListInfoView_->pushBackCustomItem(row);
    }
}

void LuckyGoddessUi::take1ButtonClick() {
    // The choice is made at the click, so a cooldown that ran out while the page was open already
    // gives the free wish.
    setTakeReward(freeWishOpen() ? kFree : kOne);
}

void LuckyGoddessUi::take10ButtonClick() {
    setTakeReward(kTen);
}

void LuckyGoddessUi::lookButtonClick() {
    // The preview brings its own content, so the box needs just one confirm button, placed at the
    // middle by 0.5.
    CommonMsgBoxDialog::Button confirm{.color = "blue", .title = getlocal("confirm"), .index = 1, .pos = 0.5};
    BaseUi::make<CommonMsgBoxDialog>(
        getlocal("wishwellBtnLook"), std::vector{confirm},
        CommonMsgBoxDialog::Content{BaseUi::make<LuckyGoddessRewardLookDialog>()})
        ->show();
}

void LuckyGoddessUi::chargeButtonClick() {
    CommonMsgBoxDialog::Button confirm{.color = "blue", .title = getlocal("confirm"), .index = 1, .pos = 0.5};
    BaseUi::make<CommonMsgBoxDialog>(getlocal("crushEggsUi_reward"), std::vector{confirm},
                                     CommonMsgBoxDialog::Content{BaseUi::make<LuckyGoddessRewardDialog>()})
        ->show();
}

void LuckyGoddessUi::infoButtonClick() {
    // The rules are text only, so the box is given an empty button list.
    BaseUi::make<CommonMsgBoxDialog>(getlocal("wishwellInfoTitle"), std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{BaseUi::make<CommonExplainUi>(
                                         getlocal("wishwellInfoTitle"), getlocal("wishwellInfoDesc"))})
        ->show();
}
