/*
 * Shows the result of a boss fight over the battle scene and leaves the battle when it closes. The
 * create function takes the result record from the arguments and supplies an exit callback; the
 * constructor ties that callback to closing, so the confirm button only has to close the dialog.
 * The titles, the damage and boss lines and the item list are then filled once, in init, from the
 * record.
 */
#include "app/ui/worldNpc/WorldNpcGetRewardDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/scenes/battle/BattleScene.h"
#include "app/scenes/battle/SampleFight.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

namespace {
// Registered through create rather than the constructor, because the exit callback has to be built
// from the battle scene.
const engine::ClassRegistrar<BaseUi, WorldNpcGetRewardDialog> registrar{"WorldNpcGetRewardDialog",
                                                                        &WorldNpcGetRewardDialog::create};
// Over the replay of the test server's answer to the attack on a campaign stage (SampleFight).
const DevOpener devOpener{
    "WorldNpcGetRewardDialog",
    {.arguments = {{"box", DevOpener::Kind::Json}},
     .sample = R"({"title":"World boss","types":4,"reward":"3_50000|1_2_1012","dps":125000,"PName":30})",
     .request =
         [](const nlohmann::json&, DevOpener::Ready ready) {
             SampleFight::request(nlohmann::json::array(), std::move(ready));
         },
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         // Without a running sample fight there is no battle to return to, so no dialog is made.
         BattleScene* battle = SampleFight::running();
         return battle ? WorldNpcGetRewardDialog::create(args, *battle) : nullptr;
     },
     .scene = &SampleFight::scene}};
}  // namespace

std::shared_ptr<WorldNpcGetRewardDialog> WorldNpcGetRewardDialog::create(const nlohmann::json& args,
                                                                         BattleScene& scene) {
    // Held weakly so that the dialog does not keep the battle alive; if the scene is gone when the
    // dialog closes, the callback does nothing. shared_from_this requires that a shared_ptr
    // already owns the scene.
    std::weak_ptr<BattleScene> battle = std::static_pointer_cast<BattleScene>(scene.shared_from_this());
    return BaseUi::make<WorldNpcGetRewardDialog>(listAt(args, 1), [battle] {
        if (auto open = battle.lock()) open->closeBossReward();
    });
}

WorldNpcGetRewardDialog::WorldNpcGetRewardDialog(nlohmann::json params, std::function<void()> onExit)
    : BaseDialog(uiPath("worldNpc", "WorldNpcGetRewardDialog")), params_(std::move(params)) {
    FLEET_HANDLERS(WorldNpcGetRewardDialog, okButtonClick);
    // Closing also leaves the battle, so a touch must not dismiss the result by itself.
    setTouchCloseEnable(false);
    // The back key closes the top dialog too: every way out leaves the battle, once.
    onClose(std::move(onExit));
}

void WorldNpcGetRewardDialog::init() {
    BaseDialog::init();
    setStringForLabel("titleLabel", engine::textOr(engine::member(params_, "title"), ""));
    setLocalStringForButton("okButton", "confirm");
    const long long types = engine::wholeOr(engine::member(params_, "types"), 0, "types");
    // A fight that left the boss afloat shows the kill reward still to be won, not one earned.
    setLocalStringForLabel("rewardTitleLabel",
                           types == 4 ? "worldNpc_killRewardTitle" : "worldNpc_rewardTitle");
    // Types 2 and 4 show the damage and boss lines and any other value hides their panel; 4 alone
    // also changes the title above. A record without `types` reads as 0 and gets the plain title
    // and no panel.
    const bool withInfo = types == 2 || types == 4;
    if (auto* info = findField("infoPanel")) info->setVisible(withInfo);
    if (withInfo) {
        setStringForLabel("damageLabel", getlocal("worldNpc_rewardDamage",
                                                  {engine::valueText(engine::member(params_, "dps"))}));
        // A record without `PName` shows the boss as 0.
        const nlohmann::json& boss = engine::member(params_, "PName");
        setStringForLabel(
            "bossLabel",
            getlocal("worldNpc_rewardBoss", {boss.is_null() ? std::string("0") : engine::valueText(boss)}));
    }
    auto* panel = findField("listViewPanel");
    if (!panel) return;
    listView_ = ListView::create(*panel, kCellSize, kCellSize, 2);
    // Stands in for the items when there are none: an empty or missing `reward` adds no cell. A
    // reward of 3_50000|1_2_1012 splits at the bar into two cells.
    listView_->setEmptyMessage(getlocal("worldNpc_noReward"));
    for (const std::string& item : Split(engine::textOr(engine::member(params_, "reward"), ""), "|"))
        if (!item.empty())
            listView_->addCell(BaseUi::make<CommonItemCellUi>(item, std::nullopt, std::nullopt, true));
}

void WorldNpcGetRewardDialog::okButtonClick() {
    close();
}
