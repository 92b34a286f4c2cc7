/*
 * Builds the war map screen from a chart and an optional heads-up bar and connects them to the
 * country-battle controller, through which answers from the server reach them. The constructor
 * settles which war is shown, init builds the children, and onEnter requests the map, focuses the
 * player's node and starts the refresh timer. onExit undoes the timer and the registration, so
 * each entry has to set both up again. In between, fastTick watches the troop's death countdown.
 */
#include "app/ui/countryBattle/CountryBattleDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/dev/DevOpener.h"
#include "app/models/WarMap.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/countryBattle/CountryBattleBottomUi.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

REGISTER_CLASS(BaseUi, CountryBattleDialog, std::optional<int>);
// The road of the hub's fight buttons: the war's map first, the screen on its success.
static const DevOpener devOpener{
    "CountryBattleDialog",
    {.arguments = {{"countryType", DevOpener::Kind::Number, true}},
     .request = [](const nlohmann::json& args, DevOpener::Ready ready) {
         // Without a usable first argument the camp battle, 1, is opened.
         const int type =
             args.is_array() && !args.empty() ? static_cast<int>(engine::wholeOr(args[0], 1)) : 1;
         CountryBattleController::instance().getMapInfo(type, [ready] { ready(true); });
     }}};

namespace {

constexpr double kDefaultRefreshSeconds = 15;

CountryBattleController& controller() {
    return CountryBattleController::instance();
}

// Besides resolving the default, this stores the war in the controller, so children built later in
// init can already read it there.
int chosenType(std::optional<int> countryType) {
    const int type = countryType.value_or(1);
    controller().countryType = type;
    return type;
}

}  // namespace

// The order of the members matters: countryType_ is declared before countryBattleModel_, so it is
// set when the model for that war is looked up.
CountryBattleDialog::CountryBattleDialog(std::optional<int> countryType)
    : BaseDialog(uiPath("countryBattle", "CountryBattleDialog")),
      countryType_(chosenType(countryType)),
      countryBattleModel_(CountryBattleController::getCountryBattleModel(countryType_)) {}

CountryBattleDialog::~CountryBattleDialog() {
    // The refresh timer and the delayed tip are scheduled with this dialog as their owner, so both
    // are removed here if still outstanding.
    engine::Director::instance().scheduler().unscheduleAllFor(this);
}

void CountryBattleDialog::init() {
    BaseDialog::init();
    engine::Node* root = findField("rootPanel");
    if (!root) return;
    countryBattleBottomUi_ = BaseUi::make<CountryBattleBottomUi>();
    countryBattleBottomUi_->setPosition(0, 0);
    // A child below z-order 0 would be drawn under the canvas's own background.
    root->addChild(countryBattleBottomUi_);
    auto& registry = engine::ClassRegistry::instance();
    // The bar is created by its registered name with the war as its argument. If the class isn't
    // registered, the chart works alone and the controller gets a null bar.
    if (registry.has<BaseUi>("CountryBattleFeelingTopUi")) {
        countryBattleTopUi_ =
            registry.create<BaseUi>("CountryBattleFeelingTopUi", nlohmann::json::array({countryType_}));
        if (countryBattleTopUi_) root->addChild(countryBattleTopUi_);
    } else {
        engine::log(
            "CountryBattleDialog: the heads-up bar (CountryBattleFeelingTopUi) is not registered yet");
    }
    registerWithController();
    // Records the state at opening, so a troop that is already sunk then doesn't count as a change
    // in the first fastTick.
    onValueChange("death", countryBattleModel_.getDeathCdTime(1) == 0);
}

void CountryBattleDialog::registerWithController() {
    controller().setCountryBattleDialog(std::static_pointer_cast<BaseUi>(shared_from_this()));
    controller().setCountryBattleTopUi(countryBattleTopUi_);
    controller().setCountryBattleBottomUi(countryBattleBottomUi_);
}

void CountryBattleDialog::onEnter() {
    BaseDialog::onEnter();
    const int type = countryType_;
    // The callback captures only the war's number and fetches the chart from the controller,
    // because the screen may have been left before the answer comes; onExit has then set that
    // chart to null.
    controller().getMapInfo(type, [type] {
        auto view = controller().countryBattleBottomUi();
        if (!view) return;
        if (auto position = CountryBattleController::getCountryBattleModel(type).getMyPosition(1))
            view->focusNode(*position);
    });
    const double seconds =
        engine::numberOr(gameCfg::get("countryBattleRefreshInterval"), kDefaultRefreshSeconds);
    auto& scheduler = engine::Director::instance().scheduler();
    // A timer left from an earlier entry is stopped first, or two would refresh side by side.
    if (refreshHandler_) scheduler.unschedule(refreshHandler_);
    refreshHandler_ = scheduler.schedule(guarded([this](double) { refresh(); }),
                                         seconds > 0 ? seconds : kDefaultRefreshSeconds, this);
    registerWithController();
}

void CountryBattleDialog::refresh() {
    // This only skips the round; the timer goes on, and the next round after the node dialog has
    // closed asks again.
    if (BaseDialog::getDialogForName(kNodeDialog)) return;
    controller().getMapInfo(countryType_);
}

void CountryBattleDialog::onExit() {
    BaseDialog::onExit();
    if (refreshHandler_) engine::Director::instance().scheduler().unschedule(refreshHandler_);
    // 0 stands for no timer, which the checks here and in onEnter rely on.
    refreshHandler_ = 0;
    controller().setCountryBattleDialog(nullptr);
    controller().setCountryBattleTopUi(nullptr);
    controller().setCountryBattleBottomUi(nullptr);
}

void CountryBattleDialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    const double left = countryBattleModel_.getDeathCdTime(1);
    // The callback runs on a change in either direction, and the check on left drops the one back
    // to life. The tip is handed to the scheduler with no delay, so it appears outside this frame
    // update.
    onValueChange("death", left == 0, [this, left] {
        if (left <= 0) return;
        engine::Director::instance().scheduler().scheduleOnce(
            guarded([](double) { CommonDialogTool::tips(getlocal("countryBattle_death_go_home")); }), 0,
            this);
    });
}
