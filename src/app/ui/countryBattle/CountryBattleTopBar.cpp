/*
 * Carries the state and the frame work that the war bars inherit. A derived bar hands its layout
 * and class names to the constructor, and calls addTroopUi and setUpVariant once its fields can be
 * found. From then on fastTick asks the virtual refreshHeader and battleRunning for the current
 * state, and passes values through onValueChange so that nodes are touched on a change and not in
 * each frame. The tap handlers read the models and open dialogs, several of them by registered
 * name.
 */
#include "app/ui/countryBattle/CountryBattleTopBar.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/CountryBattle.h"
#include "app/models/FeatureGate.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/arena/ArenaFightLogDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/countryBattle/CountryBattleTroopUi.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

// The war type and the peak-war flag are stored apart: the flag comes from the derived bar, so a
// type that is neither war can go with a false flag, and setUpVariant then leaves the layout as it
// is.
CountryBattleTopBar::CountryBattleTopBar(const Parts& parts, int countryType)
    : BaseUi(parts.layout),
      countryType_(countryType),
      peakWar_(parts.peakWar),
      chatClass_(parts.chatClass),
      chatHost_(parts.chatHost),
      supplyScreen_(parts.supplyScreen) {
    FLEET_HANDLERS(CountryBattleTopBar, closeShowButtonClick, userDetailButtonClick, gemButtonClick,
                   gemBigButtonClick, middleTipButtonClick, battleLogButtonClick);
}

std::pair<std::string, std::string> CountryBattleTopBar::explainValues() {
    // A schedule that can't be read counts as an empty one. The clock text is taken from the last
    // entry of the list, without a search for the latest start, so the order of the list decides
    // which hour is shown.
    const std::vector<double> starts = CountryBattleUtil::getActiveStart(1).value_or(std::vector<double>{});
    return {weekdaysText(starts), starts.empty() ? "0:0" : plainClockText(starts.back())};
}

std::pair<std::string, std::string> CountryBattleTopBar::rulesTexts(int countryType) {
    // Type 1 gets the camp battle's rules; any other value falls through to the peak war's text.
    if (countryType == 1) {
        const auto [days, clock] = explainValues();
        return {getlocal("contest_Info"), getlocal("contest_Desc", {days, clock})};
    }
    return {getlocal("serverInfoTitle"), getlocal("serverInfoFont")};
}

// --- Set-up ------------------------------------------------------------------------------------------

void CountryBattleTopBar::addTroopUi(double height) {
    // The card is built for the bar's war type, so `countryType_` must be set before this call.
    countryBattleTroopUi_ = BaseUi::make<CountryBattleTroopUi>(countryType_);
    countryBattleTroopUi_->setPosition(0, height);
    addChild(countryBattleTroopUi_, kTroopOrder);
}

void CountryBattleTopBar::setUpVariant() {
    if (countryType_ == 1) {
        setShown(findField("detailsPanel"), false);
        auto& registry = engine::ClassRegistry::instance();
        auto* host = findField(chatHost_);
        // The chat class is looked up by name at run time, so this file needs no include for it.
        // If the class is not registered or the layout lacks the host field, the bar works without
        // a chat strip.
        if (host && registry.has<BaseUi>(chatClass_)) {
            chatUi_ = registry.create<BaseUi>(chatClass_, nlohmann::json::array());
            if (chatUi_) {
                chatUi_->setPosition(0, 0);
                host->addChild(chatUi_);
            }
        }
    } else if (peakWar_) {
        setShown(findField("detailsPanel"), true);
        setButtonDisable(dynamic_cast<engine::Button*>(findField("userDetailButton")), true);
    }
}

// Call it after the caption has its final text and font size, since it measures the label. For a
// caption 100 wide and a plate 60 wide the scale is 1.2 * 100 / 60 = 2, which draws the plate 120
// wide.
void CountryBattleTopBar::scalePlate(const std::string& caption) {
    auto* label = findField(caption);
    auto* plate = findField(caption + "Bg");
    if (!label || !plate) return;
    const double width = plate->contentSize().width;
    if (width <= 0) return;
    plate->setScaleX(kPlateScale * label->contentSize().width / width);
}

// --- Every frame -------------------------------------------------------------------------------------

void CountryBattleTopBar::fastTick(double dt) {
    BaseUi::fastTick(dt);
    refreshHeader();
    const bool running = battleRunning();
    const bool ranking = peakWar_ || running;
    // The peak war shows its ranking at all times, the camp battle while it runs. The button and
    // its caption switch together, when the answer changes.
    onValueChange("ranking", ranking, [this, ranking] {
        setShown(findField("rankingButton"), ranking);
        setShown(findField("rankingLabel"), ranking);
    });
    // This is tested in each frame, so the lookup by name is what keeps a second notice from being
    // opened over one already up.
    if (countryType_ == 1 && !running && !BaseDialog::getDialogForName(kEndNotice)) openEndNotice();
}

void CountryBattleTopBar::showText(const char* label, const std::string& value) {
    // The label's name doubles as the key of the change check, so each label is compared with its
    // own last value. A layout without the label skips the check altogether.
    if (findField(label))
        onValueChange(label, value, [this, label, value] { setStringForLabel(label, value); });
}

// An override should call this version as well, or the four shared counters stop following the
// models.
void CountryBattleTopBar::refreshHeader() {
    const Player& player = Player::instance();
    showText("levelLabel", std::to_string(player.level()));
    showText("gemLabel", std::to_string(player.gem()));
    const std::string spyItem = engine::valueText(countryMapBaseCfg::get("spyitem"));
    showText("leftLabel", std::to_string(Storage::instance().getItemNumById(spyItem)));
    showText("middleLabel", utilsNumTranslateThousand(player.gold()));
}

void CountryBattleTopBar::openEndNotice() {
    // The notice is asked for every frame until it shows; a class not there yet is said once.
    if (!engine::ClassRegistry::instance().has<BaseUi>(kEndNotice)) {
        if (!endNoticeMissingLogged_)
            engine::log(className(), ": the end notice (", kEndNotice, ") is not registered yet");
        // Set after the first miss, so the frames that follow return without filling the log.
        endNoticeMissingLogged_ = true;
        return;
    }
    SceneDialogs::open(kEndNotice);
}

// --- Taps --------------------------------------------------------------------------------------------

void CountryBattleTopBar::closeShowButtonClick() {
    // The cast gives null when no war dialog is open or when it is not a BaseDialog, and the tap
    // then does nothing.
    if (auto dialog =
            std::dynamic_pointer_cast<BaseDialog>(CountryBattleController::instance().countryBattleDialog()))
        dialog->close();
}

void CountryBattleTopBar::userDetailButtonClick() {
    // setUpVariant also disables the button in the peak war; this check covers a call that does
    // not come from the button.
    if (peakWar_) return;
    SceneDialogs::open("MainUserDetailDialog");
}

void CountryBattleTopBar::gemButtonClick() {
    gemBigButtonClick();
}

void CountryBattleTopBar::gemBigButtonClick() {
    SceneDialogs::open("ChargeDialog");
}

void CountryBattleTopBar::middleTipButtonClick() {
    // The gate shows its own refusal text, so a failed check needs no more than the return.
    if (!FeatureGate::enter(
            {.levelKey = "centerNeedLevel", .absentLevel = 0, .levelRefusal = "buildingOpenlevelUnlock"}))
        return;
    SceneDialogs::open(supplyScreen_);
}

void CountryBattleTopBar::battleLogButtonClick() {
    const WarMap& model = CountryBattleController::getCountryBattleModel(peakWar_ ? 2 : 1);
    // An account without `myinfo` or `logs` ends up with an empty array below, so the dialog opens
    // with no entries.
    const nlohmann::json& logs = engine::member(engine::member(model.getMapInfo(), "myinfo"), "logs");
    BaseUi::make<ArenaFightLogDialog>(peakWar_ ? 4 : 3, getlocal("arena_viewlog"),
                                      logs.is_array() ? logs : nlohmann::json::array())
        ->show();
    // Opening the log marks it as seen: the server time is stored as the mark, and the red point
    // is cleared at once without waiting for another update.
    Misc::instance().setRedTipCountryBattleLogSign(static_cast<double>(base().serverTime));
    RedPointCenter::instance().set(CountryBattle::kBattleLogRedPoint, false);
}
