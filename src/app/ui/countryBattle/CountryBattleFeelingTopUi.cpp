/*
 * Runs the heads-up bar over the war map, in one form for the camp battle and another for the peak
 * war, chosen by countryType_ when it is built. Setting up fills the captions, nests the troop
 * panel and adds the parts that belong to the war shown. After that, fastTick copies the player's
 * values into the header, decides on the ranking button and brings up the end notice when no camp
 * battle runs. The tap handlers mostly open other dialogs and hand them the war's number.
 */
#include "app/ui/countryBattle/CountryBattleFeelingTopUi.h"

#include <ctime>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/dev/DevOpener.h"
#include "app/models/CountryBattle.h"
#include "app/models/FeatureGate.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/arena/ArenaFightLogDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/countryBattle/CountryBattleFeelingActiveUi.h"
#include "app/ui/countryBattle/CountryBattleSpyPurchase.h"
#include "app/ui/countryBattle/CountryBattleTroopUi.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CountryBattleFeelingTopUi, int);
static const DevOpener devOpener{"CountryBattleFeelingTopUi",
                                 {.arguments = {{"war", DevOpener::Kind::Number}},
                                  .sample = "1",
                                  .request = [](const nlohmann::json&, DevOpener::Ready ready) {
                                      CountryBattleController::instance().getMapInfo(
                                          1, [ready] { ready(true); });
                                  }}};

namespace {

// The bottom-row captions and their texts.
constexpr std::pair<const char*, const char*> kCaptions[] = {
    {"infoLabel", "cuntryActiveLableFont"},
    {"rankingLabel", "countryBattleTopUi_btn1"},
    {"battleLabel", "countryBattleTopUi_btn2"},
    {"serverBattleLabel", "worldButtonFont"},
    {"militaryExploitLabel", "countryBattleTopUi_btn3"},
    {"jumpEventLabel", "countryBattleTopUi_btn4"},
    {"explainLabel", "countryBattleTopUi_btn5"},
    {"battleLogLabel", "countryBattleTopUi_btn6"}};

// For each of these captions the plate is looked up under the same name with "Bg" added. The info
// caption has no entry, so its plate isn't scaled.
constexpr const char* kPlatedCaptions[] = {"rankingLabel",        "explainLabel",   "battleLabel",
                                           "serverBattleLabel",   "battleLogLabel", "jumpEventLabel",
                                           "militaryExploitLabel"};

constexpr std::size_t kWindows = 3;

double now() {
    return static_cast<double>(base().serverTime);
}

// Uses the time zone of the device and drops fractions of a second. localtime_r writes into the
// local struct, so two results can be held at once without one overwriting the other.
std::tm localTimeOf(double seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace

CountryBattleFeelingTopUi::CountryBattleFeelingTopUi(int countryType)
    : BaseUi(uiPath("countryBattle", "CountryBattleFeelingTopUi")), countryType_(countryType) {
    setHandler("closeShowButtonClick", &CountryBattleFeelingTopUi::closeShowButtonClick);
    setHandler("userDetailButtonClick", &CountryBattleFeelingTopUi::userDetailButtonClick);
    setHandler("gemButtonClick", &CountryBattleFeelingTopUi::gemButtonClick);
    setHandler("gemBigButtonClick", &CountryBattleFeelingTopUi::gemBigButtonClick);
    setHandler("middleTipButtonClick", &CountryBattleFeelingTopUi::middleTipButtonClick);
    setHandler("leftButtonClick", &CountryBattleFeelingTopUi::leftButtonClick);
    setHandler("rankingButtonClick", &CountryBattleFeelingTopUi::rankingButtonClick);
    setHandler("battleButtonClick", &CountryBattleFeelingTopUi::battleButtonClick);
    setHandler("serverBattleButtonClick", &CountryBattleFeelingTopUi::serverBattleButtonClick);
    setHandler("explainButtonClick", &CountryBattleFeelingTopUi::explainButtonClick);
    setHandler("battleLogButtonClick", &CountryBattleFeelingTopUi::battleLogButtonClick);
    setHandler("infoButtonClick", &CountryBattleFeelingTopUi::infoButtonClick);
}

// Tells whether a camp battle runs now. The end second is left out: with a start of 1000 and a
// length of 600 it is true at 1599 and false at 1600. It is static because the activity panel asks
// it too.
bool CountryBattleFeelingTopUi::checkActiveIsOpen() {
    const auto starts = CountryBattleUtil::getActiveStart(1);
    if (!starts || starts->empty()) return false;
    // A place beyond the end of the list reads as 0 instead of reaching outside the vector.
    const auto at = [&](std::size_t i) { return i < starts->size() ? (*starts)[i] : 0.0; };
    // The windows are the first, the second and the last start. With only two starts the third is
    // 0, so the second isn't taken twice.
    const double windows[kWindows] = {at(0), at(1), starts->size() >= kWindows ? starts->back() : 0.0};
    const double last = engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    for (double start : windows)
        if (CountryBattleUtil::windowHolds(start, last, now(), false)) return true;
    return false;
}

// --- Set-up ------------------------------------------------------------------------------------------

void CountryBattleFeelingTopUi::bindLocalString() {
    // Captions the layout doesn't have are skipped.
    for (const auto& [label, key] : kCaptions)
        if (findField(label)) setLocalStringForLabel(label, key);
    const bool camp = countryType_ == 1;
    setShown(findField("battleButton"), camp);
    setShown(findField("serverBattleButton"), !camp);
    // Has to follow the captions, since the plates are sized by the width of the finished texts.
    scalePlates();
}

void CountryBattleFeelingTopUi::scalePlates() {
    for (const char* caption : kPlatedCaptions) {
        auto* label = findField(caption);
        auto* plate = findField(std::string(caption) + "Bg");
        if (!label || !plate) continue;
        const double width = plate->contentSize().width;
        // A plate whose picture has no width keeps the size the layout gave it.
        if (width <= 0) continue;
        // The scale comes from the unscaled plate width and replaces the old one, so a repeated
        // call doesn't add up. A label 120 wide on a plate 60 wide gives twice kPlateScale.
        plate->setScaleX(kPlateScale * label->contentSize().width / width);
    }
}

void CountryBattleFeelingTopUi::init() {
    BaseUi::init();
    addTroopUi();
    setUpVariant();
    // The ranking button shown here is only a start; from the first frame on, fastTick decides
    // about it.
    for (const char* shown : {"battleLogButton", "explainButton", "rankingButton"})
        setShown(findField(shown), true);
    for (const char* hidden : {"jumpEventButton", "militaryExploitButton"})
        setShown(findField(hidden), false);
}

void CountryBattleFeelingTopUi::addTroopUi() {
    countryBattleTroopUi_ = BaseUi::make<CountryBattleTroopUi>(countryType_);
    // Each war has its own anchor in the layout, as the troop panel sits at a different height.
    const char* anchorName = countryType_ == 1 ? "countryBattleTroopNode" : "countryBattleTroopNodeForServer";
    double height = 0;
    if (auto* anchor = findField(anchorName))
        height = convertToNodeSpace(anchor->convertToWorldSpace({0, 0})).y;
    countryBattleTroopUi_->setPosition(0, height);
    addChild(countryBattleTroopUi_, kTroopOrder);
}

// The camp battle hides the details panel and gets the chat, provided that its host panel and its
// class exist. The peak war shows the details panel instead and disables the player button, whose
// handler also refuses that war.
void CountryBattleFeelingTopUi::setUpVariant() {
    if (countryType_ == 1) {
        setShown(findField("detailsPanel"), false);
        auto& registry = engine::ClassRegistry::instance();
        auto* host = findField("chatPreScalePanel");
        if (host && registry.has<BaseUi>("MainUiFeelingChatUi")) {
            mainUiFeelingChatUi_ = registry.create<BaseUi>("MainUiFeelingChatUi", nlohmann::json::array());
            if (mainUiFeelingChatUi_) {
                mainUiFeelingChatUi_->setPosition(0, 0);
                host->addChild(mainUiFeelingChatUi_);
            }
        }
        return;
    }
    setShown(findField("detailsPanel"), true);
    setButtonDisable(dynamic_cast<engine::Button*>(findField("userDetailButton")), true);
}

// --- Every frame -------------------------------------------------------------------------------------

void CountryBattleFeelingTopUi::fastTick(double dt) {
    BaseUi::fastTick(dt);
    refreshHeader();
    const bool running = checkActiveIsOpen();
    // In the peak war the ranking is shown throughout, in the camp battle only while one runs.
    // onValueChange keeps the two nodes untouched until the answer changes.
    const bool ranking = countryType_ != 1 || running;
    onValueChange("ranking", ranking, [this, ranking] {
        setShown(findField("rankingButton"), ranking);
        setShown(findField("rankingLabel"), ranking);
    });
    // The lookup by name keeps a second notice from being stacked on an open one. Once it is
    // closed, the next frame without a battle opens it again.
    if (countryType_ == 1 && !running && !BaseDialog::getDialogForName(kEndNotice)) openEndNotice();
}

void CountryBattleFeelingTopUi::refreshHeader() {
    const Player& player = Player::instance();
    // Writes a label only if it exists and its text has changed. The label's name doubles as the
    // key under which the last value is remembered, so each label needs its own.
    const auto text = [this](const char* label, const std::string& value) {
        if (findField(label))
            onValueChange(label, value, [this, label, value] { setStringForLabel(label, value); });
    };
    text("levelLabel", engine::valueText(player.get("level")));
    text("gemLabel", engine::valueText(player.get("gem")));
    // The config names the spy item, and the label shows how many of it the player has in storage.
    const std::string spyItem = engine::valueText(countryMapBaseCfg::get("spyitem"));
    text("leftLabel", std::to_string(Storage::instance().getItemNumById(spyItem)));
    text("middleLabel", utilsNumTranslateThousand(player.gold()));
    text("zhandoushuzhi", getlocal("fight_str") + utilsNumTranslateThousand(player.warpoint()));
    const std::string portrait = player.getRoundIcon();
    if (auto* head = findField("userHeadSprite"))
        onValueChange("userHeadSprite", portrait, [head, portrait] { head->showPicture(portrait); });
}

void CountryBattleFeelingTopUi::openEndNotice() {
    // The notice is asked for every frame until it shows; a class not there yet is said once.
    if (!engine::ClassRegistry::instance().has<BaseUi>("ContestOverDialog")) {
        if (!endNoticeMissingLogged_)
            engine::log("CountryBattleFeelingTopUi: the end notice (", kEndNotice, ") is not registered yet");
        // Set after the first message, so the log isn't filled each frame while the class is
        // absent.
        endNoticeMissingLogged_ = true;
        return;
    }
    SceneDialogs::open("ContestOverDialog");
}

// --- Taps --------------------------------------------------------------------------------------------

void CountryBattleFeelingTopUi::closeShowButtonClick() {
    // The bar has no pointer to its dialog and asks the controller for it. After the dialog has
    // left, that is null, the cast gives null too, and the tap does nothing.
    if (auto dialog =
            std::dynamic_pointer_cast<BaseDialog>(CountryBattleController::instance().countryBattleDialog()))
        dialog->close();
}

void CountryBattleFeelingTopUi::userDetailButtonClick() {
    if (countryType_ != 1) return;
    SceneDialogs::open("MainUserDetailDialog");
}

void CountryBattleFeelingTopUi::gemButtonClick() {
    gemBigButtonClick();
}

void CountryBattleFeelingTopUi::gemBigButtonClick() {
    SceneDialogs::open("ChargeDialog");
}

void CountryBattleFeelingTopUi::middleTipButtonClick() {
    // The gate decides whether the player may enter; when it refuses, nothing is opened.
    if (!FeatureGate::enter(
            {.levelKey = "centerNeedLevel", .absentLevel = 0, .levelRefusal = "buildingOpenlevelUnlock"}))
        return;
    SceneDialogs::open("CommandCenterUi");
}

void CountryBattleFeelingTopUi::leftButtonClick() {
    // The member keeps only the address of the config table and owns nothing. It is looked up on
    // each tap, so it matches the war shown.
    mapBaseCfg_ = &CountryBattleController::getMapBaseCfg(countryType_);
    CountryBattleSpyPurchase::open(*mapBaseCfg_);
}

void CountryBattleFeelingTopUi::rankingButtonClick() {
    // Dialogs opened by name take their arguments as a JSON array, in the order the receiving
    // class expects.
    SceneDialogs::open("CountryBattleRankDialog", nlohmann::json::array({countryType_, 1}));
}

void CountryBattleFeelingTopUi::battleButtonClick() {
    SceneDialogs::open("ContestDialog", nlohmann::json::array({countryType_, 1}));
}

void CountryBattleFeelingTopUi::serverBattleButtonClick() {
    battleButtonClick();
}

// Gives the weekdays of all camp battle starts, joined by commas, and the clock time of the last
// one. Starts on Monday at 20:30 and Friday at 20:30 give the texts of week1 and week5 and
// "20:30"; tm_wday counts from 0 for Sunday. Without starts the days are empty and the clock stays
// "0:0".
std::pair<std::string, std::string> CountryBattleFeelingTopUi::explainValues() {
    const std::vector<double> starts = CountryBattleUtil::getActiveStart(1).value_or(std::vector<double>{});
    std::string days;
    for (double start : starts) {
        if (!days.empty()) days += ",";
        days += getlocal("week" + std::to_string(localTimeOf(start).tm_wday));
    }
    std::string clock = "0:0";
    if (!starts.empty()) {
        const std::tm last = localTimeOf(starts.back());
        clock = std::to_string(last.tm_hour) + ":" + std::to_string(last.tm_min);
    }
    return {days, clock};
}

void CountryBattleFeelingTopUi::showExplainUI(int countryType) {
    std::string title, body;
    if (countryType == 1) {
        const auto [days, clock] = explainValues();
        title = getlocal("contest_Info");
        // The days go in before the clock, and the text's placeholders are filled in that order.
        body = getlocal("contest_Desc", {days, clock});
    } else {
        title = getlocal("serverInfoTitle");
        body = getlocal("serverInfoFont");
    }
    auto explanation = BaseUi::make<CommonExplainUi>(title, body);
    // The empty button list leaves the message box with the explanation alone as its content.
    BaseUi::make<CommonMsgBoxDialog>(title, std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}

void CountryBattleFeelingTopUi::explainButtonClick() {
    showExplainUI(countryType_);
}

void CountryBattleFeelingTopUi::battleLogButtonClick() {
    const WarMap& model = CountryBattleController::getCountryBattleModel(countryType_);
    const nlohmann::json& logs = engine::member(engine::member(model.getMapInfo(), "myinfo"), "logs");
    // Anything but an array, such as a log list not yet there, becomes an empty list, so the
    // dialog is always given an array.
    BaseUi::make<ArenaFightLogDialog>(countryType_ == 1 ? 3 : 4, getlocal("arena_viewlog"),
                                      logs.is_array() ? logs : nlohmann::json::array())
        ->show();
    // Opening the log counts as reading it: the server time of the visit is stored and the red
    // point is switched off.
    Misc::instance().setRedTipCountryBattleLogSign(now());
    RedPointCenter::instance().set(CountryBattle::kBattleLogRedPoint, false);
}

void CountryBattleFeelingTopUi::infoButtonClick() {
    BaseUi::make<CountryBattleFeelingActiveUi>()->show();
}
