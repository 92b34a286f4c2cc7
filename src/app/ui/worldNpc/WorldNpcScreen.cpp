/*
 * Carries the shared behaviour of the world boss screens: the fixed captions, the sliding side
 * panel, the common buttons and the drawing of the common fields. A request's reply is not read
 * here directly; its handler calls the virtual `refresh`, which draws from
 * `WorldNpcRecord::current()`, so a derived screen's override redraws its own fields as well.
 * `sideOpen_` is the only state kept here that changes, and the two arrow tabs follow it.
 */
#include "app/ui/worldNpc/WorldNpcScreen.h"

#include <memory>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "app/ui/worldNpc/WorldNpcDetailUi.h"
#include "app/ui/worldNpc/WorldNpcRankDialog.h"
#include "app/ui/worldNpc/WorldNpcRecord.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/IntervalActions.h"

WorldNpcScreen::WorldNpcScreen(std::string filePath, SidePanel side)
    : BaseDialog(std::move(filePath)), side_(std::move(side)) {
    FLEET_HANDLERS(WorldNpcScreen, offStateButtonClick, openStateButtonClick, detailButtonClick,
                   adjustmentButtonClick, autoButtonClick, hurtRankButtonClick, helpButtonClick);
}

// Sets only what does not depend on replies and does not call `refresh`; a derived screen calls
// this first and draws the record once its own captions are set.
void WorldNpcScreen::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("CommonNewUi"))) {
        frame->setTitle(getlocal("longMarch_worldNpc"));
        frame->setCloseCallback(guarded([this] { close(); }));
        // The frame carries the boss's own backgrounds hidden; these screens show them.
        for (const char* background : {"worldBossBg", "worldBossWaveBg"})
            setShown(frame->findField(background), true);
    }
    // Only the flag and the tabs are set here; the panel itself is not moved. `openAtStart` must
    // therefore agree with where the layout places the panel.
    sideOpen_ = side_.openAtStart;
    setShown(findField("offStateButton"), sideOpen_);
    setShown(findField("openStateButton"), !sideOpen_);
    setLocalStringForButton("detailButton", "worldNpc_detailButton");
    setLocalStringForButton("adjustmentButton", "worldNpc_adjustmentButton");
    setLocalStringForLabel("buttonNameLabel", "worldNpc_rankingTitle");
    const auto level = WorldNpcRecord::autoVipLevel();
    // Without a qualifying level in the table the condition is left blank.
    setStringForLabel("vipLabel",
                      level ? getlocal("worldNpc_autoVip", {static_cast<double>(*level)}) : std::string());
}

void WorldNpcScreen::refresh() {
    const nlohmann::json& record = WorldNpcRecord::current();
    setStringForLabel(side_.text, WorldNpcRecord::skillText(record));
    setLocalStringForButton("autoButton",
                            WorldNpcRecord::autoOn(record) ? "worldNpc_autoOn" : "worldNpc_autoOff");
    const auto place = WorldNpcRecord::rank(record);
    setStringForLabel("myRankLabel", place ? getlocal("worldNpc_myRank", {static_cast<double>(*place)})
                                           : getlocal("norank"));
}

void WorldNpcScreen::requestInfo() {
    requests().reqWorldNpcInfo(onSuccess([this](const nlohmann::json&) {
        // The reply may come after the screen has been taken off its parent; then there is nothing
        // left to redraw.
        if (parent()) refresh();
    }));
}

// Opening moves the panel by +238 and closing by -238, so a full pair brings it back to where it
// began.
void WorldNpcScreen::slideSidePanel(bool open) {
    // The move is relative, so a repeated call in the same direction has to stop here; otherwise
    // the panel would travel another 238 points.
    if (open == sideOpen_) return;
    sideOpen_ = open;
    setShown(findField("offStateButton"), open);
    setShown(findField("openStateButton"), !open);
    if (auto* panel = findField(side_.panel))
        panel->runAction(std::make_shared<engine::MoveBy>(kSideSlideSeconds,
                                                          engine::Vec2{open ? kSideSlide : -kSideSlide, 0}));
}

void WorldNpcScreen::offStateButtonClick() {
    slideSidePanel(false);
}

void WorldNpcScreen::openStateButtonClick() {
    slideSidePanel(true);
}

// The details go into a message box as its content, with an empty button list.
void WorldNpcScreen::detailButtonClick() {
    auto details = BaseUi::make<WorldNpcDetailUi>();
    BaseUi::make<CommonMsgBoxDialog>(getlocal("worldNpc_detailTitle"),
                                     std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(details)})
        ->show();
}

void WorldNpcScreen::adjustmentButtonClick() {
    SceneDialogs::open("CampDialog");
}

void WorldNpcScreen::autoButtonClick() {
    const long long vip = Player::instance().vip();
    // Below the required VIP level the tap only names the condition and no request is sent. The
    // level shown is 0 if the table has none to name.
    if (!WorldNpcRecord::mayUseAuto(vip)) {
        const auto level = WorldNpcRecord::autoVipLevel();
        CommonDialogTool::tips(getlocal("worldNpc_autoVip", {static_cast<double>(level.value_or(0))}));
        return;
    }
    // Asks for the opposite of what the record says: 0 when the attack is on, 1 when it is off.
    // The caption is not changed ahead of the reply, so a second tap before the record changes
    // asks for the same value again.
    const int set = WorldNpcRecord::autoOn(WorldNpcRecord::current()) ? 0 : 1;
    requests().reqWorldNpcSetAuto(set, onSuccess([this](const nlohmann::json&) {
                                      if (parent()) refresh();
                                  }));
}

void WorldNpcScreen::hurtRankButtonClick() {
    BaseUi::make<WorldNpcRankDialog>()->show();
}

void WorldNpcScreen::helpButtonClick() {
    auto explanation =
        BaseUi::make<CommonExplainUi>(getlocal("worldNpc_explainTitle"), getlocal("worldNpc_explainDesc"));
    BaseUi::make<CommonMsgBoxDialog>(getlocal("worldNpc_explainTitle"),
                                     std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}
