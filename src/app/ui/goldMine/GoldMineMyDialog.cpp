/*
 * Shows the player's mine and sends its two requests, taking the gold and upgrading. The drawing
 * is split in two: bindLocalString writes what depends on the level, and fastTick writes what
 * moves with time or stock. A successful take or upgrade therefore has to call bindLocalString
 * again, while the stored gold, the wait and the ore held follow at the next tick. Both clicks
 * check their conditions locally first and answer with a toast instead of a request when these are
 * not met.
 */
#include "app/ui/goldMine/GoldMineMyDialog.h"

#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/goldOreCfg.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/managers/AudioManger.h"
#include "app/models/GoldMine.h"
#include "app/models/ModelServices.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/goldMine/GoldMineLook.h"
#include "app/ui/goldMine/GoldMinePitBigUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, GoldMineMyDialog);

namespace {

constexpr const char* kGoldIcon = "ccs/UiImages/common/commonIcon_icon_Gold_2.png";
constexpr int kWhiteQuality = 1;
constexpr int kRedQuality = 6;

long long level() {
    return GoldMine::instance().level();
}

long long oreHeld() {
    return Storage::instance().getItemNumById(GoldMine::kOreItem);
}

// The row's gold is a figure per minute, so 50 is shown as 3000 an hour. A level without a row
// gives 0.
std::string hourly(long long level) {
    return getlocal("myGlodMineSpeed", {goldOreCfg::oreValue(level, "gold").value_or(0) * 60});
}

std::string caption(const std::string& key) {
    return getlocal(key) + getlocal("symbol_Colon");
}

// The time of the last take, accepted as a number or as text; 0 when the record has none.
long long lastTake() {
    const nlohmann::json& info = engine::member(GoldMine::instance().getGoldMineData(), "info");
    return engine::wholeOrTextOf(engine::member(info, "gettime"), "gettime").value_or(0);
}

}  // namespace

GoldMineMyDialog::GoldMineMyDialog() : BaseDialog(uiPath("goldMine", "GoldMineMyDialog")) {
    FLEET_HANDLERS(GoldMineMyDialog, GetButtonClick, UpButtonClick);
}

void GoldMineMyDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("goldMineNameMy"));
}

// Null when the layout has no such field or it is of another type, so callers test the result
// before using it.
GoldMinePitBigUi* GoldMineMyDialog::pitView() const {
    return dynamic_cast<GoldMinePitBigUi*>(findField("goldMinePitBigUi"));
}

// Runs at opening and again after each successful take or upgrade, so everything here must be fit
// to be written repeatedly.
void GoldMineMyDialog::bindLocalString() {
    const long long now = level();
    if (!goldOreCfg::hasLevel(now)) engine::log("GoldMineMyDialog: mine level ", now, " has no ore row");
    const long long next = now + 1;
    // Both rows are required: a level that has no row itself shows "Max" in the next-level column
    // even if a row for the level after it exists.
    const bool hasNext = goldOreCfg::hasLevel(now) && goldOreCfg::hasLevel(next);
    const std::string content = std::to_string(goldOreCfg::oreValue(now, "content").value_or(0));

    setStringForLabel("SpeedLeftLable", caption("glodMineSpeedLable"));
    setStringForLabel("SpeedNumber", hourly(now));
    setStringForLabel("NowGoldLable", caption("goldMineNowGoldLable"));
    setStringForLabel("CanGetLable", caption("myGlodMineCanGetGold"));
    loadTextureForSprite(field<engine::Sprite>("GoldIcon2"), kGoldIcon);
    setLocalStringForButton("GetButton", "myGlodMineGetGold");
    setLocalStringForLabel("placeGetLable", "myGlodMineCanGetDesc");
    GoldMineLook::setColour(field<engine::Label>("placeGetLable"), GoldMineLook::kRed);

    setStringForLabel("LevelLable", caption("myGlodMineLevel"));
    setStringForLabel("Level", std::to_string(now));
    setStringForLabel("Level2", hasNext ? std::to_string(next) : kMax);
    setStringForLabel("AllLable", caption("myGlodMineMaxNum"));
    setStringForLabel("AllNumber", content);
    setStringForLabel("AllNumber2",
                      hasNext ? std::to_string(goldOreCfg::oreValue(next, "content").value_or(0)) : kMax);
    setStringForLabel("SpeedLable", caption("glodMineSpeedLable"));
    setStringForLabel("Speed", hourly(now));
    setStringForLabel("Speed2", hasNext ? hourly(next) : kMax);
    // The values are set beside their captions once the texts are in place, since an upgrade can
    // change them.
    GoldMineLook::placeAfter(field("LevelLable"), field("Level"));
    GoldMineLook::placeAfter(field("AllLable"), field("AllNumber"));
    GoldMineLook::placeAfter(field("SpeedLable"), field("Speed"));

    setLocalStringForLabel("lableNeed", "camp_upgrade_tank_title");
    setSpriteByQuality(field("kuangSprite"), itemCfg::quality(GoldMine::kOreItem));
    // Writes the number of ore needed, read from the current level's row; fastTick changes just
    // its colour.
    setStringForLabel("NeedNumber", std::to_string(goldOreCfg::oreValue(now, "oreNeed").value_or(0)));
    setLocalStringForLabel("NeedLable", "goldMine_mineral");
    setLocalStringForLabel("UserHaveLable", "own");
    setLocalStringForButton("UpButton", "upgrade");
    const long long rest = GoldMine::instance().checkCollect();
    // Fills in the same figure that showWait writes on a tick, so the label is right before the
    // first one: the seconds still to wait, or else the seconds since the last take. A take at
    // 1000 seen at 1600 gives 600.
    setStringForLabel(
        "TimeNumber",
        formatSecond(static_cast<double>(rest > 0 ? rest : ModelServices::serverTime() - lastTake())));
}

// Rewrites its labels on each call without comparing them with the earlier values, and reads the
// level afresh, so an upgrade shows here without being announced.
void GoldMineMyDialog::fastTick(double) {
    const GoldMine& mine = GoldMine::instance();
    const long long now = level();
    const long long stored = mine.storedGold();
    const long long content = goldOreCfg::oreValue(now, "content").value_or(0);
    const bool full = mine.isFull();
    setStringForLabel("CanGetNumber", std::to_string(stored));
    auto* gold = field<engine::Label>("GoldNumber1");
    if (gold) {
        // A full mine shows the capacity itself, so the figure before the slash agrees with the
        // one after it; CanGetNumber above shows the stored gold as it is.
        gold->setString(std::to_string(full ? content : stored));
        GoldMineLook::setColour(gold, full
                                          ? GoldMineLook::qualityColour(kRedQuality, GoldMineLook::kRed)
                                          : GoldMineLook::qualityColour(kWhiteQuality, GoldMineLook::kWhite));
    }
    setStringForLabel("GoldNumber11", "/" + std::to_string(content));
    GoldMineLook::placeAfter(gold, field("GoldNumber11"));
    setShown(field("placeGetLable"), full);
    showWait(mine.checkCollect());
    const long long held = oreHeld();
    const long long need = goldOreCfg::oreValue(now, "oreNeed").value_or(0);
    // Red when there is too little ore; holding exactly the amount needed is white. Without an ore
    // row the need is 0, so the colour is white.
    GoldMineLook::setColour(field<engine::Label>("NeedNumber"),
                            held < need ? GoldMineLook::qualityColour(kRedQuality, GoldMineLook::kRed)
                                        : GoldMineLook::qualityColour(kWhiteQuality, GoldMineLook::kWhite));
    setStringForLabel("UserHaveNumber", std::to_string(held));
    // The pit view is given the level on every tick, which is how its picture follows an upgrade.
    if (auto* pit = pitView()) pit->setMineLevel(now);
}

// One label serves two meanings, so caption, figure and colour change together: a red countdown
// while rest is above 0, otherwise the time passed since the last take in white.
void GoldMineMyDialog::showWait(long long rest) {
    auto* time = field<engine::Label>("TimeNumber");
    if (rest > 0) {
        setStringForLabel("TimeLable", caption("myGlodMineCanGetTime"));
        if (time) time->setString(formatSecond(static_cast<double>(rest)));
        GoldMineLook::setColour(time, GoldMineLook::kRed);
        return;
    }
    setStringForLabel("TimeLable", caption("myGlodMineCanGetTimes"));
    if (time) time->setString(formatSecond(static_cast<double>(ModelServices::serverTime() - lastTake())));
    GoldMineLook::setColour(time, GoldMineLook::kWhite);
}

void GoldMineMyDialog::GetButtonClick() {
    // Refuses while the wait runs, using the same figure that the countdown shows, so a click and
    // the display agree.
    if (GoldMine::instance().checkCollect() > 0) {
        CommonDialogTool::tips(getlocal("GoldMine_TimeErro"));
        return;
    }
    // Takes the raw reply instead of going through onSuccess, so that a failure can show its own
    // toast.
    requests().takegold([this](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("longMarch_goldMineGetfail"));
            return;
        }
        // Comes after checkServerData has handled the reply, so that the redraw works from the
        // state it leaves.
        bindLocalString();
        CommonDialogTool::tips(getlocal("longMarch_goldMineGetSucces"));
    });
}

void GoldMineMyDialog::UpButtonClick() {
    const long long now = level();
    // An upgrade needs a row for the present level, which holds its price, and one for the next;
    // if either is absent the mine counts as being at the top.
    if (!goldOreCfg::hasLevel(now) || !goldOreCfg::hasLevel(now + 1)) {
        CommonDialogTool::tips(getlocal("militaryRank_MaxPrivilegeLV"));
        return;
    }
    // The same comparison as the colour in fastTick: with a need of 20, holding 19 is refused and
    // 20 goes through.
    if (oreHeld() < goldOreCfg::oreValue(now, "oreNeed").value_or(0)) {
        CommonDialogTool::tips(getlocal("GoldMine_OreCantUp"));
        return;
    }
    requests().GlodMineUpgrade([this](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("GoldMine_upgrade_fail"));
            return;
        }
        // Needed because level, capacity, output and price are not written by fastTick and would
        // otherwise keep the old level's figures.
        bindLocalString();
        if (auto* pit = pitView()) pit->playParticle();
        AudioManger::instance().playSound("partsUpgrade");
        CommonDialogTool::tips(getlocal("upgrade_success"));
    });
}
