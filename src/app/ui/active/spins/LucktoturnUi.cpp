/*
 * Drives the turntable page. Binding sets the prices, the fixed texts and the button pictures,
 * while fastTick rewrites what can change: the free line, the points, the header and the slots.
 * Three ways lead into addLuckyturnReward: the state's `lastGet` at binding, the reply to a spin
 * made here, and a later change of `lastGet` that fastTick notices. Both spin buttons share one
 * path, which asks luckyturn for the kind before it sends anything.
 */
#include "app/ui/active/spins/LucktoturnUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/ActivityRankingDialog.h"
#include "app/ui/active/rankings/ActivityRewardDialog.h"
#include "app/ui/active/spins/LuckTurnDoubleUi.h"
#include "app/ui/active/spins/LuckyturnSpin.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LucktoturnUi);

namespace {
// Index i is the node for entry i of luckyturn::SlotRewards.
const char* const kSlots[] = {"prizeNode1", "prizeNode2", "prizeNode3"};
}  // namespace

LucktoturnUi::LucktoturnUi() : BaseUi(uiPath("active", "LucktoturnUi")) {
    FLEET_HANDLERS(LucktoturnUi, freeButtonClick, diamondButtonClick, rewardInfoButtonClick,
                   rankingListButtonClick);
}

void LucktoturnUi::bindLocalString() {
    const nlohmann::json& config = luckyturn::config();
    setShown(findField("freetimeslab"), true);
    setStringForLabel("timeLabledes", " " + engine::valueText(engine::member(config, "cost")));
    setStringForLabel("priceLable", " " + engine::valueText(engine::member(config, "SpCost")));
    setStringForLabel("ordinaryIntegrallab",
                      getlocal("lucktoturnintegral", {engine::member(config, "points")}));
    setStringForLabel("luxuryIntegrallab",
                      getlocal("lucktoturnintegral", {engine::member(config, "spPoints")}));
    addLuckyturnReward(engine::member(luckyturn::state(), "lastGet"));
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("rankLable", "limtankrank");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setStringForLabel("activityDescLabel",
                      getlocal("lucktoturnpDes", {engine::member(config, "rankPoints")}));
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    // The pictures lie in a folder per language, so the language has to be known before they are
    // loaded. One picture serves all three button states, so a press does not change it.
    const std::string folder = "languageRes/" + getPlatLanguage() + "/newactivity/";
    for (const auto& [button, picture] : {std::pair{"rewardInfoButton", "newactivity_rewardbtn.webp"},
                                          std::pair{"rankingListButton", "newactivity_paihangbang.webp"}})
        if (auto* widget = field<engine::Button>(button))
            widget->loadTextures(folder + picture, folder + picture, folder + picture);
}

void LucktoturnUi::bindUiNode() {
    activityPage::titleInPlaceOf(*this, "TitleLable", "limActivity_luckyturn");
    const double height = engine::Director::instance().winSize().height;
    // Screens up to the design height keep the layout's position. Taller ones lower the panel by
    // half the surplus: at a height of 1136 the surplus is 176 and the panel's y drops by 88.
    if (height <= kDesignHeight) return;
    if (auto* panel = findField("btnPanel"))
        panel->setPosition(panel->position().x, panel->position().y - (height - kDesignHeight) / 2);
}

void LucktoturnUi::addLuckyturnReward(const nlohmann::json& rewards) {
    const luckyturn::SlotRewards slots = luckyturn::slotRewards(rewards);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto* slot = findField(kSlots[i]);
        // An entry without a value leaves its slot as it is, so a short `lastGet` replaces just
        // the leading slots.
        if (!slot || !slots[i]) continue;
        slot->removeAllChildren();
        slot->addChild(BaseUi::make<CommonItemCellUi>(*slots[i], std::nullopt, std::nullopt, true));
    }
}

void LucktoturnUi::fastTick(double) {
    const nlohmann::json& state = luckyturn::state();
    // Runs before the state check because it copes with a missing state itself: freeSpinLeft is
    // then false and the line shows the price.
    luckyturn::showFreeLine(*this, "diamondIcon_Copy_0", "timeLabledes", "freetimeslab");
    if (!state.is_object()) return;
    setStringForLabel("rankNumLable", " " + engine::valueText(engine::member(state, "point")));
    activityPage::refreshHeader(*this, state, true);
    const nlohmann::json& lastGet = engine::member(state, "lastGet");
    // The comparison keeps the slots from being rebuilt on every frame. "keylastGet" holds the
    // value seen last, so a new value leads to one fill.
    if (onValueChange("keylastGet", lastGet)) addLuckyturnReward(lastGet);
}

void LucktoturnUi::freeButtonClick() {
    spin(false);
}

void LucktoturnUi::diamondButtonClick() {
    spin(true);
}

void LucktoturnUi::spin(bool luxury) {
    const auto kind = luckyturn::kindToSpin(luxury);
    // Short gems end the spin here; kindToSpin has shown its toast by then.
    if (!kind) return;
    // The kind is copied into the callback, which runs after this method has returned. The slots
    // are filled from the reply itself, without waiting for the state's `lastGet` to change.
    requests().getLuckyturnReward(
        static_cast<int>(*kind), onSuccess([this, kind = *kind](const nlohmann::json& data) {
            addLuckyturnReward(data);
            // The title goes over as a text key here, whereas the stand-alone dialog hands its
            // congratulation dialog the looked-up text.
            BaseUi::make<LuckTurnDoubleUi>("lucktoturngetrewardtitle", data, static_cast<int>(kind),
                                           LuckTurnDoubleUi::Callback{},
                                           std::static_pointer_cast<BaseUi>(shared_from_this()))
                ->show();
        }));
}

void LucktoturnUi::rewardInfoButtonClick() {
    BaseUi::make<ActivityRewardDialog>(1, getlocal("defenseOilRewardBtn"))->show();
}

void LucktoturnUi::rankingListButtonClick() {
    BaseUi::make<LuckTurnRankingDialog>()->show();
}
