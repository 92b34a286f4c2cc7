/*
 * Shows a reward string under a title and drives the buttons from one table: modeOf turns the mode
 * number into titles and actions, showMode puts the titles on the buttons, and a tap goes through
 * run to the action. init hides the optional nodes first and then shows what the mode needs, so
 * that order matters. The repeat actions for items and draws wait for an answer and pass its
 * rewards to makeNext and replaceBy. callBack_ and data_ change meaning with the mode: data_ may
 * be an item id, a plunder reply, button titles or a reward string.
 */
#include "app/ui/commonDialog/CommonGetRewardDialog.h"

#include <array>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/ItemUse.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonGetRewardDialog, std::string, std::string, int);
static const DevOpener devOpener{"CommonGetRewardDialog",
                                 {.arguments = {{"title", DevOpener::Kind::Text},
                                                {"rewards", DevOpener::Kind::Text},
                                                {"type", DevOpener::Kind::Number}},
                                  .sample = "Rewards,1_2_1012|3_5000|4_20,1"}};

namespace {

// Entry `n` (from 1) of a list, or of a record keyed "1", "2", ...
const nlohmann::json& entry(const nlohmann::json& list, std::size_t n) {
    // Static, because the function returns a reference and this null has to outlive the call.
    static const nlohmann::json kNone;
    if (list.is_array()) return n >= 1 && n <= list.size() ? list[n - 1] : kNone;
    return engine::member(list, std::to_string(n));
}

std::string notEnough(const std::string& what) {
    return what + getlocal("not_enough");
}

// The number of results in a plunder reply's `robrewards`: a list of them, or a reward string.
long long robCount(const nlohmann::json& robrewards) {
    if (robrewards.is_array()) return static_cast<long long>(robrewards.size());
    if (robrewards.is_string())
        return static_cast<long long>(parseReward(robrewards.get<std::string>()).size());
    return 0;
}

}  // namespace

// Returns the row for a mode, or null for a number outside 1 to 16, which the callers have to
// test. A row lists the left, right and OK titles, then the actions in the same order, then
// whether the VIP line shows. A button with no title stays hidden, so mode 6 shows two buttons:
// the left one closes, the right one breaks up.
const CommonGetRewardDialog::Mode* CommonGetRewardDialog::modeOf(int type) {
    using T = Title;
    const T confirm{T::Key, "confirm"};
    const T none{};
    // Static, so the pointer handed out stays valid. The order of the rows is the mode number:
    // mode 4 is at index 3, and a row put in the middle would shift the modes after it.
    static const std::array<Mode, 16> modes = {{
        /* 1 */ {none, none, confirm, Act::None, Act::None, Act::CallbackClose},
        /* 2 */ {{T::Key, "robPiece_robTenAgain"}, confirm, confirm, Act::RobAgain, Act::Close, Act::Close},
        /* 3 */ {none, none, confirm, Act::None, Act::None, Act::Close, true},
        /* 4 */ {{T::Key, "storage_use_again"}, confirm, none, Act::UseOne, Act::Close},
        /* 5 */ {{T::Key, "storage_useten_again"}, confirm, none, Act::UseTen, Act::Close},
        /* 6 */ {{T::Key, "cancel"}, {T::Key, "shop_fenjie"}, none, Act::Close, Act::BreakUp},
        /* 7 */ {none, none, confirm, Act::None, Act::None, Act::CallbackClose},
        /* 8 */ {{T::Key, "shop_getpaper_onece"}, confirm, none, Act::DrawOne, Act::CallbackClose},
        /* 9 */ {{T::Key, "shop_getpaper_ten"}, confirm, none, Act::DrawTen, Act::CallbackClose},
        /* 10 */
        {{T::Key, "cancel"}, {T::DataField, "rightButtonTitle"}, none, Act::Close, Act::CallbackClose},
        /* 11 */ {{T::DataField, "btnName"}, confirm, none, Act::CallbackStay, Act::Close},
        /* 12 */ {none, none, confirm, Act::None, Act::None, Act::CallbackClose},
        /* 13 */ {{T::FiftyOrTen}, confirm, none, Act::UseTen, Act::Close},
        /* 14 */ {{T::Key, "storage_useten_again"}, confirm, none, Act::UseTenShort, Act::Close},
        /* 15 */ {{T::Key, "shop_getpaper_onece"}, confirm, none, Act::DrawOne, Act::CallbackClose},
        /* 16 */ {{T::Key, "shop_getpaper_ten"}, confirm, none, Act::DrawTen, Act::CallbackClose},
    }};
    if (type < 1 || type > static_cast<int>(modes.size())) return nullptr;
    return &modes[static_cast<std::size_t>(type - 1)];
}

CommonGetRewardDialog::CommonGetRewardDialog(std::string title, std::string rewards, int type,
                                             CallBack callBack, nlohmann::json data, double goldNum,
                                             double getRankNum)
    : CommonGetRewardDialog(uiPath("commonDialog", "CommonGetRewardDialog"), std::move(title),
                            std::move(rewards), type, std::move(callBack), std::move(data), goldNum,
                            getRankNum) {}

CommonGetRewardDialog::CommonGetRewardDialog(std::string layoutPath, std::string title, std::string rewards,
                                             int type, CallBack callBack, nlohmann::json data, double goldNum,
                                             double getRankNum)
    : BaseDialog(std::move(layoutPath)),
      title_(std::move(title)),
      rewards_(std::move(rewards)),
      type_(type),
      callBack_(std::move(callBack)),
      data_(std::move(data)),
      goldNum_(goldNum),
      getRankNum_(getRankNum) {
    // Done in the constructor that both sizes of the dialog go through, so the large one has the
    // same three handlers.
    FLEET_HANDLERS(CommonGetRewardDialog, okButtonClick, leftButtonClick, rightButtonClick);
}

void CommonGetRewardDialog::init() {
    BaseDialog::init();
    // A derived class may have made its own list already; that one is kept.
    if (auto* panel = field("rewardPanel"); panel && !listView_) {
        auto list = ListView::create(*panel, kCellSize, kCellSize, 2, 1);
        listView_ = list.get();
    }
    // Hiding comes before showing, since setShowUI only turns on the nodes that its mode uses and
    // the plunder result then corrects the choice of buttons.
    setHideUI();
    setShowUI();
    showReward();
    setActionType(kPopAction);
}

void CommonGetRewardDialog::setHideUI() {
    for (const char* name : {"topEndDescLabel", "topEndLabel", "item_1128", "numLabel", "okButton",
                             "leftButton", "rightButton", "vipDescLabel", "goldLable"})
        if (auto* node = field(name)) node->setVisible(false);
}

void CommonGetRewardDialog::setShowUI() {
    setStringForLabel("titleLabel", title_);
    if (goldNum_ != 0) {
        setStringForLabel("goldLable", getlocal("storage_gold_get", {goldNum_}));
        if (auto* gold = field("goldLable")) gold->setVisible(true);
    }
    // Points are announced as a passing tip, not in the panel; 0 means there are none to tell.
    if (getRankNum_ != 0) CommonDialogTool::tips(getlocal("buypapergetPoint", {getRankNum_}));
    const Mode* mode = modeOf(type_);
    // With an unknown mode the title and rewards still appear, but no button does.
    if (!mode) {
        engine::log("CommonGetRewardDialog: no button mode ", type_);
        return;
    }
    showMode(*mode);
    if (type_ == 2) showRobResult();
    // Runs after the gold line above, because the note reuses that label and replaces its text.
    if (type_ == 12) showOfficerPieceNote();
}

std::string CommonGetRewardDialog::titleText(const Title& title) const {
    switch (title.kind) {
        case Title::Key:
            return getlocal(title.text);
        case Title::DataField:
            return engine::valueText(engine::member(data_, title.text));
        // The caller supplies the button's text in data_: mode 10 reads "rightButtonTitle" and
        // mode 11 reads "btnName".
        case Title::FiftyOrTen:
            return getlocal(useFifty() ? "storage_usefifty_again" : "storage_useten_again");
        case Title::None:
            break;
    }
    return "";
}

void CommonGetRewardDialog::showMode(const Mode& mode) {
    const std::pair<const char*, const Title*> buttons[] = {
        {"leftButton", &mode.left}, {"rightButton", &mode.right}, {"okButton", &mode.ok}};
    for (const auto& [name, title] : buttons) {
        // The button keeps the hidden state that setHideUI gave it.
        if (title->kind == Title::None) continue;
        setStringForButton(name, titleText(*title));
        if (auto* button = field(name)) button->setVisible(true);
    }
    if (mode.vipLine)
        if (auto* vip = field("vipDescLabel")) vip->setVisible(true);
}

// Completes mode 2, for which showMode has just turned on all three buttons. A robbed piece leaves
// OK alone; a failed plunder leaves either OK alone or the pair "again" and "confirm", depending
// on the level gate for ten plunders.
void CommonGetRewardDialog::showRobResult() {
    // data_ may be the whole reply with its "data" object inside, or that inner object itself;
    // both are read the same way.
    const nlohmann::json& reply =
        engine::member(data_, "data").is_object() ? engine::member(data_, "data") : data_;
    const long long robs = robCount(engine::member(reply, "robrewards"));
    setStringForLabel("topEndDescLabel", getlocal("robPiece_topEndDescLabel", {robs}));
    for (const char* name : {"topEndDescLabel", "topEndLabel", "item_1128", "numLabel"})
        if (auto* node = field(name)) node->setVisible(true);
    if (auto* num = field<engine::Label>("numLabel")) showRobTokens(*num, robs);

    const nlohmann::json& success = engine::member(reply, "success");
    // The flag may come as a boolean, a number or a number in text, and a missing one means
    // failure. It is kept in a field because onExit needs it after the dialog has gone.
    robSucceeded_ = success.is_boolean() ? success.get<bool>() : engine::numberOrTextOr(success, 0) != 0;
    auto* topEnd = field<engine::Label>("topEndLabel");
    if (robSucceeded_) {
        const RewardList pieces = parseReward(engine::valueText(engine::member(reply, "robId")));
        if (topEnd && !pieces.empty())
            showRobbedPiece(*topEnd, pieces.front());
        else if (topEnd)
            topEnd->setString(getlocal("robPiece_topEndLabel1", {""}));
        for (const char* name : {"leftButton", "rightButton"})
            if (auto* button = field(name)) button->setVisible(false);
        return;
    }
    if (topEnd) topEnd->setString(getlocal("robPiece_topEndLabel2"));
    const bool ten = FeatureGate::check({.levelKey = "tenRobNeedLevel", .absentLevel = 40}).open();
    if (auto* ok = field("okButton")) ok->setVisible(!ten);
    for (const char* name : {"leftButton", "rightButton"})
        if (auto* button = field(name)) button->setVisible(ten);
}

// Shows what the plunder cost, one token for each result: five results read "-5".
void CommonGetRewardDialog::showRobTokens(engine::Label& numLabel, long long robs) {
    numLabel.setString("-" + std::to_string(robs));
}

void CommonGetRewardDialog::showRobbedPiece(engine::Label& topEndLabel, const RewardRecord& piece) {
    topEndLabel.setString(getlocal("robPiece_topEndLabel1", {piece.title}));
}

void CommonGetRewardDialog::showOfficerPieceNote() {
    // In mode 12 data_ is itself a reward string, and only its first record is looked at.
    const RewardList notes = parseReward(engine::valueText(data_));
    if (notes.empty() || notes.front().rewardType != kOfficerPiece) return;
    auto* gold = field<engine::Label>("goldLable");
    // This label only lends its colour and stays hidden in this mode.
    auto* yellow = field<engine::Label>("topEndDescLabel");
    if (!gold || !yellow) return;
    gold->setTextColor(yellow->textColor());
    gold->setString(getlocal("officer_PieceChangeTip", {notes.front().count.value_or(0)}));
    gold->setVisible(true);
}

void CommonGetRewardDialog::showReward() {
    if (!listView_) return;
    // Three cells fill the row; with more the row scrolls so that none is out of reach.
    listView_->setTouchEnabled(parseReward(rewards_).size() > static_cast<std::size_t>(kRowCells));
    showRewardList();
}

void CommonGetRewardDialog::showRewardList() {
    listView_->clear();
    for (const std::string& item : Split(rewards_, "|"))
        if (!item.empty())
            listView_->addCell(BaseUi::make<CommonItemCellUi>(item, std::nullopt, std::nullopt, true));
}

void CommonGetRewardDialog::okButtonClick() {
    if (const Mode* mode = modeOf(type_)) run(mode->okAct);
}

// The tap looks the mode up again, so title and action come from the same row of the table.
void CommonGetRewardDialog::leftButtonClick() {
    if (const Mode* mode = modeOf(type_)) run(mode->leftAct);
}

void CommonGetRewardDialog::rightButtonClick() {
    if (const Mode* mode = modeOf(type_)) run(mode->rightAct);
}

void CommonGetRewardDialog::callCallback() {
    // An empty variant, an empty function and the weak dialog pointer of mode 6 all end here
    // without a call.
    if (const auto* callback = std::get_if<Callback>(&callBack_); callback && *callback) (*callback)(*this);
}

void CommonGetRewardDialog::run(Act act) {
    switch (act) {
        case Act::None:
            return;
        case Act::Close:
            close();
            return;
        case Act::CallbackClose: {
            // The callback may drop the last outside reference to this dialog; this one keeps it
            // alive until close has run.
            auto keep = shared_from_this();
            callCallback();
            close();
            return;
        }
        case Act::CallbackStay:
            callCallback();
            return;
        case Act::UseOne:
        case Act::UseTen:
        case Act::UseTenShort:
            useItem(act);
            return;
        case Act::DrawOne:
            draw(false);
            return;
        case Act::DrawTen:
            draw(true);
            return;
        case Act::BreakUp:
            breakUp();
            return;
        case Act::RobAgain:
            robAgain();
            return;
    }
}

std::string CommonGetRewardDialog::itemId() const {
    // Holds for the modes that use or break up an item, where the opener passes the item's id as
    // data_.
    return engine::valueText(data_);
}

bool CommonGetRewardDialog::useFifty() const {
    return ItemUse::offersFifty(itemId());
}

// Common check for the draw replies. An empty result tells the caller to stop, whether the dialog
// has closed or the server has refused; the reply goes through checkServerData in both cases.
std::optional<nlohmann::json> CommonGetRewardDialog::acceptedData(const engine::Reply& reply) const {
    // A dialog that closed while its request was out does nothing with the answer.
    if (!isRunning()) {
        base().checkServerData(reply, false);
        return std::nullopt;
    }
    auto [ok, envelope] = base().checkServerData(reply);
    if (!ok) return std::nullopt;
    return engine::member(envelope, "data");
}

void CommonGetRewardDialog::replaceBy(std::shared_ptr<CommonGetRewardDialog> next) {
    // Closing may release the last reference while this method is still running.
    auto keep = shared_from_this();
    // The new dialog goes up before the old one comes down.
    next->show();
    close();
}

void CommonGetRewardDialog::useItem(Act act) {
    const ItemUse::Kind kind = act == Act::UseOne   ? ItemUse::Kind::One
                               : act == Act::UseTen ? ItemUse::Kind::Ten
                                                    : ItemUse::Kind::TenPlain;
    ItemUse::use(*this, itemId(), kind, [this, act](const ItemUse::Outcome& outcome) {
        // The opener's callback runs after each use, before the next dialog is made, so it is
        // called once per repetition and not only at the end.
        callCallback();
        // Outside the box-opening activity the opener's figure goes on unchanged.
        const double points = outcome.points.value_or(getRankNum_);
        // data_ goes on because it holds the item id that the next dialog needs to use the item
        // again.
        replaceBy(makeNext(outcome.rewards, data_, goldNum_, points));
    });
}

// Serves the secret-lab modes 8 and 9 and the honour modes 15 and 16, which differ in the config
// key and the request. The first single draw of the day is free. With prices 50 and 450 and 100
// gems, a single draw with dayNum 0 sends 1, a single draw with dayNum 1 sends 0, and ten draws
// stop at the tip.
void CommonGetRewardDialog::draw(bool ten) {
    const bool honour = type_ == 15 || type_ == 16;
    const char* key = honour ? "officerhonor" : "secretlab";
    const nlohmann::json& gem = engine::member(ActivityCfg::instance().getCfgByKey(key), "gem");
    const double gems = Player::instance().gem();
    const double dayNum =
        engine::numberOrTextOr(engine::member(Activity::instance().getActivityDataByKey(key), "dayNum"), 0);
    // Entry 1 is the price of a single draw, entry 2 that of ten; a missing price reads as 0.
    const double price = engine::numberOrTextOr(entry(gem, ten ? 2 : 1), 0);
    // The gem test is skipped for the free draw, so a player without gems can still take it.
    if (price > gems && (ten || dayNum <= 0)) {
        CommonDialogTool::tips(notEnough(getlocal("gem")));
        return;
    }
    // The request's code: 2 for ten draws, 0 for a paid single draw, 1 for the free one.
    const int free = ten ? 2 : (dayNum > 0 ? 0 : 1);
    auto answered = [this](const engine::Reply& reply) {
        auto data = acceptedData(reply);
        if (!data) return;
        replaceBy(makeNext(engine::valueText(engine::member(*data, "rewards")), nullptr, 0, 0));
    };
    if (honour)
        requests().getOfficerHonorReward(free, answered);
    else
        requests().getSecretLabReward(free, answered);
}

void CommonGetRewardDialog::breakUp() {
    // The body maps the blueprint's id to the amount 1. acceptedData is not used because a refusal
    // needs its own tip here, and the dialog stays open after it.
    requests().paperBreakUp(nlohmann::json{{itemId(), 1}}, [this](const engine::Reply& reply) {
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("paper_breakup_fail"));
            return;
        }
        CommonDialogTool::tips(getlocal("paper_breakup_success"));
        auto keep = shared_from_this();
        // The opener is held weakly, so it may be gone or already off the screen; then only this
        // dialog closes.
        if (const auto* opener = std::get_if<std::weak_ptr<BaseDialog>>(&callBack_))
            if (auto dialog = opener->lock(); dialog && dialog->isRunning()) dialog->close();
        close();
        AudioManger::instance().playSound("paperResolve");
    });
}

void CommonGetRewardDialog::robAgain() {
    // Without tokens the dialog stays open and the token dialog comes up over it, so the player
    // can return and plunder again.
    if (Player::instance().getRobCount() <= 0) {
        // Made by name through the registry, so the result has to be tested: it may be null or not
        // a dialog.
        auto tokens = engine::ClassRegistry::instance().create<BaseUi>("RobPieceUseItemDialog",
                                                                       nlohmann::json::array({2}));
        if (auto* dialog = dynamic_cast<BaseDialog*>(tokens.get()))
            dialog->show();
        else
            engine::log("CommonGetRewardDialog: no RobPieceUseItemDialog to buy plunder tokens with");
        return;
    }
    const auto* callback = std::get_if<Callback>(&callBack_);
    // The repeated plunder is the caller's function. Without one the tap does nothing and the
    // dialog stays.
    if (!callback || !*callback) return;
    auto keep = shared_from_this();
    (*callback)(*this);
    close();
}

std::shared_ptr<CommonGetRewardDialog> CommonGetRewardDialog::makeNext(const std::string& rewards,
                                                                       nlohmann::json data, double goldNum,
                                                                       double getRankNum) const {
    // A copy of the callback goes on with the same mode, so the last dialog of a chain still
    // reaches the first opener's function.
    return BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), rewards, type_, callBack_,
                                               std::move(data), goldNum, getRankNum);
}

void CommonGetRewardDialog::close() {
    BaseDialog::close();
    ResourceCache::current().removeSpriteFrameByName(kLevelupLight);
}

void CommonGetRewardDialog::onExit() {
    if (type_ == 2 && robSucceeded_) {
        // The rival list closes once this dialog has left, on the next frame.
        engine::Director::instance().scheduler().scheduleOnce(
            [](double) {
                if (auto rivals = BaseDialog::getDialogForName("RobPieceRivalDialog")) rivals->close();
            },
            0);
    }
    BaseDialog::onExit();
}
