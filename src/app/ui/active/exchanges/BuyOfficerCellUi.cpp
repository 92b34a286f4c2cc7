/*
 * Builds one exchange row from the configured reward under its mark and from the activity state
 * held by the Activity model. The constructor parses the reward, the bind methods draw it, and
 * fastTick keeps remaining_ in step with the state; the button handlers then judge by that value.
 * Both buttons pass mayExchange first and end in exchangeAward, which sends the request and shows
 * the gain.
 */
#include "app/ui/active/exchanges/BuyOfficerCellUi.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "app/ui/event/MothSignMsgBoxContentUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, BuyOfficerCellUi, std::string);
static const DevOpener devOpener{"BuyOfficerCellUi",
                                 {.arguments = {{"mark", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

constexpr int kOfficerPiece = 23;
constexpr double kEnLimitX = 316;
constexpr int kEnLimitFontSize = 18;
constexpr double kEnTitleX = 135;

// Read from the model on each call, so the checks use the current total. A state without the
// number counts as 0 points, which refuses a reward that has a price.
double point() {
    return engine::numberOr(engine::member(Activity::instance().getBuyOfficer(), "point"), 0);
}

}  // namespace

std::string BuyOfficerCellUi::filePath() {
    return uiPath("active", "BuyOfficerCellUi");
}

BuyOfficerCellUi::BuyOfficerCellUi(std::string mark, Callback callback)
    : BaseListViewCellUi(filePath()), mark_(std::move(mark)), callback_(std::move(callback)) {
    FLEET_HANDLERS(BuyOfficerCellUi, getButtonClick, getAllButtonClick);
    setName("row " + mark_);
    // Parsed in the constructor because both bind methods read reward_. When nothing can be parsed
    // it keeps its default record.
    const RewardList records = parseReward(engine::textOr(engine::member(entry(), "r")));
    if (!records.empty()) reward_ = records.front();
}

const nlohmann::json& BuyOfficerCellUi::entry() const {
    return engine::member(engine::member(ActivityCfg::instance().getCfgByKey("buyofficer"), "rewards"),
                          mark_);
}

void BuyOfficerCellUi::bindLocalString() {
    setStringForLabel("levelLable", getlocal("buyofficer_integral", {engine::member(entry(), "points")}));
    setLocalStringForLabel("levelLable2", "buyofficer_convertible");
    setLocalStringForButton("getButton", "buyofficeroneauto");
    setLocalStringForButton("getAllButton", "buyofficerAllauto");
    setStringForLabel("exchangeLimit", "");
    const bool en = getPlatLanguage() == "en";
    auto* title = field<engine::Label>("TitleLabel");
    if (title) {
        // In English an officer piece shows one general title on the row; the confirmation in
        // getAllButtonClick still names it by its own title.
        title->setString(en && reward_.rewardType == kOfficerPiece ? getlocal("officer_pieceTitle")
                                                                   : reward_.title);
        title->enableShadow({0, 0, 0, 255}, {1, -1}, 2);
        // A quality of 0, or one without a configured colour, leaves the label's colour as it is.
        if (reward_.quality != 0)
            if (auto rgb = commonCfg::instance().qualityColour(reward_.quality))
                title->setTextColor({rgb->r, rgb->g, rgb->b, 255});
    }
    if (en) {
        if (auto* limit = field<engine::Label>("exchangeLimit")) {
            limit->setPosition(kEnLimitX, limit->position().y);
            limit->setFontSize(kEnLimitFontSize);
        }
        if (title) title->setPosition(kEnTitleX, title->position().y);
    }
    activityPage::labelsInARow(*this, {"levelLable", "levelLable2"}, 0);
}

void BuyOfficerCellUi::bindUiNode() {
    auto* node = field("giftNode");
    if (!node || reward_.rewardType == 0) return;
    auto icon = BaseUi::make<CommonItemCellIconUi>();
    icon->setFromRewardData(reward_);
    // The icon leaves a count of 1 and currencies blank; this row always shows the count.
    icon->setStringForLabel("lbNumber", std::to_string(reward_.count.value_or(0)));
    icon->itemSetNumVisable(true);
    icon->setItemClick(guarded([this] { awardIntroduction(); }));
    icon->setAnchorPoint({0.5, 0.5});
    icon->setPosition(node->contentSize().width / 2, node->contentSize().height / 2);
    node->addChild(icon);
}

void BuyOfficerCellUi::fastTick(double) {
    exchangeFrequency();
}

// A missing limit falls back to kUnlimited, so leaving it out of the configuration makes the
// reward unlimited. Otherwise the exchanges counted under the mark in hadget are taken off: a
// limit of 5 with 2 used leaves 3. A mark with no entry there counts as 0 used.
void BuyOfficerCellUi::exchangeFrequency() {
    const double limit = engine::numberOr(engine::member(entry(), "limit"), kUnlimited);
    auto* label = field("exchangeLimit");
    if (limit == kUnlimited) {
        remaining_ = kUnlimited;
        if (label) label->setVisible(false);
        return;
    }
    const double used =
        engine::numberOrTextOf(
            engine::member(engine::member(Activity::instance().getBuyOfficer(), "hadget"), mark_))
            .value_or(0);
    remaining_ = engine::wholeNumber(limit - used, "buyofficer limit").value_or(0);
    if (label) label->setVisible(true);
    setStringForLabel("exchangeLimit", getlocal("buyofficerexchangenumber", {remaining_}));
}

// An officer piece opens a dialog made by class name through the registry, so this row needs no
// header for it; if no dialog comes back, the case is only logged. Other rewards get a message box
// fed with the whole r string, not just the first item that the row shows.
void BuyOfficerCellUi::awardIntroduction() {
    if (reward_.rewardType == kOfficerPiece) {
        auto made = engine::ClassRegistry::instance()
                        .createWith<BaseUi, std::string, int, int, std::function<void()>>(
                            "OfficerDetailedDialog", reward_.rewardId.value_or(""), 1, 0, {});
        if (auto detail = std::dynamic_pointer_cast<BaseDialog>(made))
            detail->show();
        else
            engine::log("BuyOfficerCellUi: no detail for officer ", reward_.rewardId.value_or(""));
        return;
    }
    CommonMsgBoxDialog::Button confirm{.color = "red", .title = getlocal("confirm"), .index = 1, .pos = 0.5};
    auto content = BaseUi::make<MothSignMsgBoxContentUi>(engine::textOr(engine::member(entry(), "r")));
    BaseUi::make<CommonMsgBoxDialog>(getlocal("storage_prop_information"), std::vector{confirm},
                                     CommonMsgBoxDialog::Content{content})
        ->show();
}

// Works on remaining_ from the last frame. The limit is tested first, so a used-up reward that
// also costs too much reports the limit. An unlimited reward passes because -1 is not 0.
bool BuyOfficerCellUi::mayExchange() {
    if (remaining_ == 0) {
        CommonDialogTool::tips(getlocal("error_arena_buyTime_notEnough"));
        return false;
    }
    if (point() < engine::numberOr(engine::member(entry(), "points"), 0)) {
        CommonDialogTool::tips(getlocal("error_arena_score_notEnough"));
        return false;
    }
    return true;
}

void BuyOfficerCellUi::getButtonClick() {
    if (mayExchange()) exchangeAward(false);
}

void BuyOfficerCellUi::getAllButtonClick() {
    if (!mayExchange()) return;
    // Nothing is sent until the player confirms. The text quotes the points at the moment of
    // opening, while the exchange reads them again after the confirmation.
    CommonDialogTool::dialog(getlocal("buyofficerAllauto"),
                             getlocal("buyofficer_autodes", {point(), reward_.title}),
                             guarded(
                                 [this](CommonDialog& box) {
                                     box.close();
                                     getAllReward();
                                 },
                                 [](CommonDialog& box) { box.close(); }));
}

void BuyOfficerCellUi::getAllReward() {
    exchangeAward(true);
}

// Returns the type_count_id form that the reward window takes. With 250 points, a price of 60 and
// a count of 2, floor(250 / 60) gives 4 exchanges; 3 left cut that to 3, and the middle part
// becomes 6. A price of 0 or less gives 0 exchanges and skips the division.
std::string BuyOfficerCellUi::allRewards() const {
    const double price = engine::numberOr(engine::member(entry(), "points"), 0);
    long long n = price > 0 ? engine::wholeNumber(std::floor(point() / price), "points").value_or(0) : 0;
    // kUnlimited has to be excluded first: being -1, it would pass as the smaller number and make
    // the count negative.
    if (remaining_ != kUnlimited && remaining_ <= n) n = remaining_;
    return std::to_string(reward_.rewardType) + "_" + std::to_string(reward_.count.value_or(0) * n) + "_" +
           reward_.rewardId.value_or("");
}

void BuyOfficerCellUi::exchangeAward(bool isauto) {
    // Worked out before the request and copied into the callback, so the amount matches the points
    // at the click and not those left after the exchange. The callback holds no pointer to the
    // row, which may be gone when the reply comes.
    const std::string shown = isauto ? allRewards() : engine::textOr(engine::member(entry(), "r"));
    // The server decides how many exchanges "all" makes: its reply's rewards, when it lists them, are
    // what the player got.
    requests().getBuyOfficer(mark_, isauto, onSuccess([shown](const nlohmann::json& data) {
                                 const std::string rewards = engine::textOr(engine::member(data, "rewards"));
                                 BaseUi::make<CommonRewardNewUi>(rewards.empty() ? shown : rewards)->show();
                                 CommonDialogTool::tips(getlocal("GetSuccess"));
                                 setNextUserLead();
                             }));
}
