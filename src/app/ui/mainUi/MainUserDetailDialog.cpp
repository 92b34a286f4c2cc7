/*
 * Fills the account sheet by polling: init and bindLocalString set the frame and the fixed
 * captions, and tick rewrites the changing values from Player and the config tables. Nothing here
 * listens for changes, so a new name or spent oil shows at the next tick. Helpers work out the
 * refill times and keep an unchanged picture from being loaded again.
 */
#include "app/ui/mainUi/MainUserDetailDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Player.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"

REGISTER_CLASS(BaseUi, MainUserDetailDialog);

namespace {

std::string whole(long long value) {
    return engine::numberText(static_cast<double>(value));
}

// The seconds to the next unit when `full` seconds are left until the cap, units coming every `interval`.
long long nextUnit(long long full, long long interval) {
    // Zero stands for nothing to wait for: the store is full or no interval is known. The test
    // also keeps the modulo below from dividing by zero.
    if (full <= 0 || interval <= 0) return 0;
    const long long part = full % interval;
    // The remainder is what is left of the running unit: with 650 seconds to the cap and 300 per
    // unit, 650 % 300 = 50. An exact multiple such as 600 means that a whole unit lies ahead, so
    // the result is 300 and not 0.
    return part == 0 ? interval : part;
}

// The refill interval from the record's "t"; 0 when no whole number can be read there, for which
// nextUnit also answers 0.
long long interval(const char* record) {
    return engine::wholeOr(engine::member(gameCfg::get(record), "t"), 0);
}

}  // namespace

MainUserDetailDialog::MainUserDetailDialog() : BaseDialog(uiPath("mainUi", "MainUserDetailDialog")) {
    FLEET_HANDLERS(MainUserDetailDialog, modifyButtonClick, systemButtonClick, TipsButtonClick);
}

void MainUserDetailDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("CommonNewUi"))) {
        frame->setTitle(getlocal("userDetail_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    if (auto* speed = field("speedPanel")) speed->setVisible(false);
}

void MainUserDetailDialog::bindLocalString() {
    setLocalStringForLabel("dpsTitleLabel", "userDetail_power");
    setLocalStringForLabel("speedTitleLabel", "userDetail_speed");
    setLocalStringForLabel("gemTitleLabel", "userDetail_gem");
    setLocalStringForLabel("goldTitleLabel", "userDetail_gold");
    setLocalStringForLabel("orderTitleLabel", "userDetail_order");
    setLocalStringForLabel("oilTitleLabel", "userDetail_oil");
    for (const char* label : {"orderSpeedPanelLabel", "oilSpeedPanelLabel"})
        setLocalStringForLabel(label, "userDetail_refill");
    for (const char* label : {"orderSpeedAllPanelLabel", "oilSpeedAllPanelLabel"})
        setLocalStringForLabel(label, "userDetail_full");
    setLocalStringForButton("modifyButton", "userDetail_rename");
    setLocalStringForButton("systemButton", "userDetail_system");
    setLocalStringForButton("TipsButton", "userDetail_guide");
}

void MainUserDetailDialog::showPicture(const char* sprite, const std::string& picture) {
    auto* node = field<engine::Sprite>(sprite);
    // Tick calls this again and again, so the call ends here when the wanted picture is already
    // the one shown.
    if (!node || node->pictureName() == picture) return;
    // Read before the load, so that sizeMissingPicture gets the size the node had until now.
    const engine::Size design = node->contentSize();
    PlatformManager::instance().loadTextureForSprite(*node, picture);
    LayoutResHelper::sizeMissingPicture(*node, *node, design);
}

void MainUserDetailDialog::tick(double) {
    const Player& player = Player::instance();
    setStringForLabel("nicknameLabel", player.nickname());
    // A level below 1 is treated as 1, so the row asked for below is at least that of level 2.
    const long long level = std::max(player.level(), 1LL);
    setStringForLabel("levelLabel", std::to_string(level));
    const long long exp = player.exp();
    // Progress is measured against the row of the next level: a player at level 9 is compared with
    // the "exp" of row 10.
    const long long next = engine::wholeOr(engine::member(levelCfg::rowClamped(level + 1), "exp"), 0);
    // With 150 of 600 the bar stands at 25, and experience beyond the target is held at 100. A
    // target of 0 shows a full bar and skips the division.
    if (auto* bar = field<engine::ProgressTimer>("levelLoadingBar"))
        bar->setPercentage(
            next > 0 ? std::clamp(100.0 * static_cast<double>(exp) / static_cast<double>(next), 0.0, 100.0)
                     : 100);
    setStringForLabel("progressLabel", std::to_string(exp) + "/" + std::to_string(next));
    setStringForLabel("idLabel", whole(player.uid()));
    setStringForLabel("gemLabel", whole(player.gem()));
    setStringForLabel("goldLabel", whole(player.gold()));
    setStringForLabel("dpsLabel", whole(player.warpoint()));
    setStringForLabel("countryLabel", getlocal("country_" + whole(player.country())));
    // The VIP level is part of the file name: level 3 asks for "commonPanelParts_txt_vip_3.png".
    showPicture("vipLabelSprite2",
                "ccs/UiImages/mainUiFeeling/commonPanelParts_txt_vip_" + whole(player.vip()) + ".png");
    showPicture("userPhotoSprite", player.getIcon(nlohmann::json(), true));
    showPicture("militaryRankIcon", getMilitaryRankIconByKey());

    // The caps are only the right-hand side of the "have/cap" texts; one that cannot be read shows
    // as 0.
    const long long maxOil = engine::wholeOr(engine::member(gameCfg::get("oil"), "maxoil"), 0);
    const long long maxRob = engine::wholeOr(engine::member(gameCfg::get("rob"), "maxrob"), 0);
    setStringForLabel("oilLabel", std::to_string(player.getOil()) + "/" + std::to_string(maxOil));
    setStringForLabel("orderLabel", std::to_string(player.getRobCount()) + "/" + std::to_string(maxRob));
    // Each time to full feeds two labels: through nextUnit the wait for the next unit, and
    // unchanged the wait for all of them. With 650 seconds left and an interval of 300 they show
    // 50 and 650 seconds.
    const long long oilFull = player.getOilFullSeconds();
    const long long robFull = player.getRobFullSeconds();
    // Labels are found by name, so the "oli" in this name and the next must stay as the layout
    // spells it.
    setStringForLabel("oliSpeedLabel", formatSecond(static_cast<double>(nextUnit(oilFull, interval("oil")))));
    setStringForLabel("oliSpeedAllLabel", formatSecond(static_cast<double>(oilFull)));
    setStringForLabel("orderSpeedLabel",
                      formatSecond(static_cast<double>(nextUnit(robFull, interval("rob")))));
    setStringForLabel("orderSpeedAllLabel", formatSecond(static_cast<double>(robFull)));
}

// The sheet is not closed here, so its next ticks pick up the new name once the player record has
// it.
void MainUserDetailDialog::modifyButtonClick() {
    SceneDialogs::open("MainUserRenameDialog");
}

void MainUserDetailDialog::systemButtonClick() {
    SceneDialogs::open("OptionDialog");
}

void MainUserDetailDialog::TipsButtonClick() {
    SceneDialogs::open("StrongerDialog");
}
