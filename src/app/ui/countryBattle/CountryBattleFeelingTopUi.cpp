#include "app/ui/countryBattle/CountryBattleFeelingTopUi.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/countryBattle/CountryBattleFeelingActiveUi.h"
#include "app/ui/countryBattle/CountryBattleSpyPurchase.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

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

constexpr const char* kPlatedCaptions[] = {"rankingLabel",        "explainLabel",   "battleLabel",
                                           "serverBattleLabel",   "battleLogLabel", "jumpEventLabel",
                                           "militaryExploitLabel"};

constexpr std::size_t kWindows = 3;

double now() {
    return static_cast<double>(base().serverTime);
}

}  // namespace

CountryBattleFeelingTopUi::CountryBattleFeelingTopUi(int countryType)
    : CountryBattleTopBar({.layout = uiPath("countryBattle", "CountryBattleFeelingTopUi"),
                           .peakWar = countryType != 1,
                           .chatClass = "MainUiFeelingChatUi",
                           .chatHost = "chatPreScalePanel",
                           .supplyScreen = "CommandCenterUi"},
                          countryType) {
    FLEET_HANDLERS(CountryBattleFeelingTopUi, leftButtonClick, rankingButtonClick, battleButtonClick,
                   serverBattleButtonClick, explainButtonClick, infoButtonClick);
}

bool CountryBattleFeelingTopUi::checkActiveIsOpen() {
    const auto starts = CountryBattleUtil::getActiveStart(1);
    if (!starts || starts->empty()) return false;
    const auto at = [&](std::size_t i) { return i < starts->size() ? (*starts)[i] : 0.0; };
    const double windows[kWindows] = {at(0), at(1), starts->size() >= kWindows ? starts->back() : 0.0};
    const double last = engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    for (double start : windows)
        if (CountryBattleUtil::windowHolds(start, last, now(), false)) return true;
    return false;
}

// --- Set-up ------------------------------------------------------------------------------------------

void CountryBattleFeelingTopUi::bindLocalString() {
    for (const auto& [label, key] : kCaptions)
        if (findField(label)) setLocalStringForLabel(label, key);
    setShown(findField("battleButton"), !peakWar());
    setShown(findField("serverBattleButton"), peakWar());
    for (const char* caption : kPlatedCaptions)
        scalePlate(caption);
}

void CountryBattleFeelingTopUi::init() {
    BaseUi::init();
    placeTroopUi();
    setUpVariant();
    for (const char* shown : {"battleLogButton", "explainButton", "rankingButton"})
        setShown(findField(shown), true);
    for (const char* hidden : {"jumpEventButton", "militaryExploitButton"})
        setShown(findField(hidden), false);
}

void CountryBattleFeelingTopUi::placeTroopUi() {
    const char* anchorName = peakWar() ? "countryBattleTroopNodeForServer" : "countryBattleTroopNode";
    double height = 0;
    if (auto* anchor = findField(anchorName))
        height = convertToNodeSpace(anchor->convertToWorldSpace({0, 0})).y;
    addTroopUi(height);
}

// --- Every frame -------------------------------------------------------------------------------------

void CountryBattleFeelingTopUi::refreshHeader() {
    CountryBattleTopBar::refreshHeader();
    const Player& player = Player::instance();
    showText("zhandoushuzhi", getlocal("fight_str") + utilsNumTranslateThousand(player.warpoint()));
    const std::string portrait = player.getRoundIcon();
    if (auto* head = findField("userHeadSprite"))
        onValueChange("userHeadSprite", portrait, [head, portrait] { head->showPicture(portrait); });
}

// --- Taps --------------------------------------------------------------------------------------------

void CountryBattleFeelingTopUi::leftButtonClick() {
    mapBaseCfg_ = &CountryBattleController::getMapBaseCfg(countryType());
    CountryBattleSpyPurchase::open(*mapBaseCfg_);
}

void CountryBattleFeelingTopUi::rankingButtonClick() {
    SceneDialogs::open("CountryBattleRankDialog", nlohmann::json::array({countryType(), 1}));
}

void CountryBattleFeelingTopUi::battleButtonClick() {
    SceneDialogs::open("ContestDialog", nlohmann::json::array({countryType(), 1}));
}

void CountryBattleFeelingTopUi::serverBattleButtonClick() {
    battleButtonClick();
}

void CountryBattleFeelingTopUi::showExplainUI(int countryType) {
    const auto [title, body] = rulesTexts(countryType);
    auto explanation = BaseUi::make<CommonExplainUi>(title, body);
    BaseUi::make<CommonMsgBoxDialog>(title, std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}

void CountryBattleFeelingTopUi::explainButtonClick() {
    showExplainUI(countryType());
}

void CountryBattleFeelingTopUi::infoButtonClick() {
    BaseUi::make<CountryBattleFeelingActiveUi>()->show();
}
