/*
 * Draws one alliance science as a list cell and sends its upgrade. fastTick reads the level, the
 * alliance's level and the next upgrade's requirements from the model and config every frame and
 * picks one of three states: highest level, open, or locked. A press on the button checks rank,
 * level and construction again against the model before the request leaves. The reply goes to a
 * free function that touches no cell, and the changed model then shows through the next fastTick.
 * scienceLevel, bonusText and tipIcon are static so that the tip dialog can use them without a
 * cell.
 */
#include "app/ui/alliance/AllianceTechCellUi.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceScienceCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Alliance.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceTechCellUi, std::string);
// The alliance state is requested before the cell is shown, since the level and the upgrade state
// are read from the Alliance model.
static const DevOpener devOpener{
    "AllianceTechCellUi",
    {.arguments = {{"key", DevOpener::Kind::Text}},
     .sample = "s1",
     .request = [](const nlohmann::json&, DevOpener::Ready ready) {
         GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
     }}};

namespace {

struct Pictures {
    const char* key;
    const char* cell;
    const char* tip;
};

// The array size must equal the number of rows: a row left unfilled would hold a null key, which
// picturesOf compares with a string.
constexpr std::array<Pictures, 6> kPictures = {{
    {"s1", "ccs/UiImages/icon/legion_img_caizhengguanli.png",
     "ccs/UiImages/militaryRank/RankPrivilege10.png"},
    {"s2", "ccs/UiImages/icon/legion_img_zhimingliesha.png", "ccs/UiImages/militaryRank/RankPrivilege7.png"},
    {"s3", "ccs/UiImages/icon/legion_img_zhanfatuiyan.png", "ccs/UiImages/militaryRank/RankPrivilege8.png"},
    {"s4", "ccs/UiImages/icon/legion_img_bujixian.png", "ccs/UiImages/militaryRank/RankPrivilege3.png"},
    {"s5", "ccs/UiImages/icon/legion_img_zhimingliesha.png", "ccs/UiImages/militaryRank/RankPrivilege16.png"},
    {"s6", "ccs/UiImages/icon/legion_img_zhimingliesha.png", "ccs/UiImages/militaryRank/WarCampBuff1.png"},
}};

// The result points into the constant table, so it stays valid for the whole run; null means that
// the key has no row.
const Pictures* picturesOf(const std::string& key) {
    for (const Pictures& pictures : kPictures)
        if (key == pictures.key) return &pictures;
    return nullptr;
}

void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

// The level is the one to be reached, not the one held, so callers pass the current level + 1. A
// missing row or value counts as 0.
long long need(const std::string& key, long long level) {
    return engine::wholeOr(engine::member(allianceScienceCfg::levelRow(key, level), "need"), 0, "need");
}

long long needLevel(const std::string& key, long long level) {
    return engine::wholeOr(engine::member(allianceScienceCfg::levelRow(key, level), "needLevel"), 0,
                           "needLevel");
}

long long allianceWhole(const char* field) {
    return engine::wholeOr(engine::member(Alliance::instance().getAlianceMe(), field), 0, field);
}

// The reply counts as changed only when the flag is the number 1; a missing flag or any other
// number does not count.
bool dataChanged(const engine::Reply& reply) {
    const nlohmann::json& flag = engine::member(engine::member(reply.value, "data"), "alliance_update");
    return engine::numberOf(flag) == 1.0;
}

void upgradeAnswered(const engine::Reply& reply) {
    // Tested first and left with a return, so this case shows its own toast and rebuilds the
    // science dialog's list by name, without also reporting the upgrade as done or failed.
    if (dataChanged(reply)) {
        base().checkServerData(reply, false);
        toast("alliance_data_changed");
        AllianceRefreshTarget::refreshDialog("AllianceTechDialog");
        return;
    }
    toast(base().checkServerData(reply).first ? "alliance_Tech_upgrade_success"
                                              : "alliance_Tech_upgrade_failed");
}

}  // namespace

long long AllianceTechCellUi::scienceLevel(const std::string& key, bool* aboveTop) {
    const nlohmann::json& tech = engine::member(Alliance::instance().getAlianceMe(), "tech");
    const long long level = engine::wholeOr(engine::member(tech, key), 0, "science level");
    const long long highest = allianceScienceCfg::maxLevel(key);
    // A negative highest level sets no cap, which keeps it from being returned as the level. With
    // a highest level of 10, a stored 12 gives 10 and sets the flag, while a stored -3 gives 0 and
    // does not.
    const bool above = highest >= 0 && level > highest;
    // Written on every path, before the early return below, so a caller never reads a stale flag.
    if (aboveTop) *aboveTop = above;
    if (level < 0) return 0;
    return above ? highest : level;
}

std::string AllianceTechCellUi::bonusText(const std::string& key, long long level) {
    return getlocal("alliance_Tech_PrivilegeInfo_" + key,
                    {allianceScienceCfg::percentText(allianceScienceCfg::value(key, level))}) +
           "%";
}

std::optional<std::string> AllianceTechCellUi::cellIcon(const std::string& key) {
    const Pictures* pictures = picturesOf(key);
    return pictures ? std::optional<std::string>(pictures->cell) : std::nullopt;
}

std::optional<std::string> AllianceTechCellUi::tipIcon(const std::string& key) {
    const Pictures* pictures = picturesOf(key);
    return pictures ? std::optional<std::string>(pictures->tip) : std::nullopt;
}

AllianceTechCellUi::AllianceTechCellUi(std::string key)
    : BaseListViewCellUi(uiPath("alliance", "AllianceTechCellUi")), key_(std::move(key)) {
    FLEET_HANDLERS(AllianceTechCellUi, upgradeButtonClick, techIconButtonClick);
}

void AllianceTechCellUi::init() {
    BaseListViewCellUi::init();
    stopCCSAction();
    if (auto icon = cellIcon(key_)) loadTextureForSprite(field<engine::Sprite>("techIconSprite"), *icon);
}

void AllianceTechCellUi::bindLocalString() {
    setLocalStringForLabel("itemName", "alliance_Tech_PrivilegeName_" + key_);
    if (auto* name = field<engine::Label>("itemName"))
        name->setFontSize(
            static_cast<int>(engine::wholeOr(gameCfg::get("activity_fontSize"), 22, "activity_fontSize")));
    // Hidden from the start, because fastTick shows a rich text made from this label in its place.
    setShown(field("techDescriptionLabel"), false);
    setLocalStringForLabel("alianceConstructionLabel", "alliance_construction");
    setLocalStringForButton("upgradeButton", "upgrade");
    // The level caption is a language text, as every other level caption.
    setStringForLabel("levelTitleLabel", getlocal("level") + ":");
}

void AllianceTechCellUi::fastTick(double) {
    bool aboveTop = false;
    const long long level = scienceLevel(key_, &aboveTop);
    // Logs on the change into the state and not in every frame; the stored flag falls back once
    // the level is in range again, so a later excess is logged anew.
    if (aboveTop != reportedAboveTop_) {
        reportedAboveTop_ = aboveTop;
        if (aboveTop)
            engine::log("alliance science ", key_, ": a level above the highest counts as the highest");
    }
    setStringForLabel("levelLabel", engine::numberText(static_cast<double>(level)));
    auto* unlock = field<engine::Label>("levelUnlockLabel");
    auto* title = field("alianceConstructionLabel");
    auto* cost = field<engine::Label>("needAlianceNumb");
    auto* button = field("upgradeButton");
    // Has to come before the two other cases, which read the requirements of level + 1, a row that
    // does not exist past the highest level. The button stays visible here, and a press on it
    // answers with the highest-level toast.
    if (level >= allianceScienceCfg::maxLevel(key_)) {
        if (unlock) unlock->setString("--");
        setShown(unlock, true);
        setShown(title, true);
        setShown(button, true);
        setShown(cost, false);
    } else if (allianceWhole("level") >= needLevel(key_, level + 1)) {
        // Open: the alliance has reached the level that the next science level needs. An alliance
        // at level 5 passes a needLevel of 5, and one at level 4 falls to the locked case.
        setShown(unlock, false);
        if (cost) cost->setString(engine::numberText(static_cast<double>(need(key_, level + 1))));
        setShown(title, true);
        setShown(cost, true);
        setShown(button, true);
    } else {
        // Locked: the unlock text names the alliance level still to be reached, and cost and
        // button are hidden since no upgrade can start.
        if (unlock) unlock->setString(getlocal("alliance_Tech_Unlock", {needLevel(key_, level + 1)}));
        setShown(unlock, true);
        setShown(title, false);
        setShown(cost, false);
        setShown(button, false);
    }
    // Only the bonus text below is skipped while the level stays the same, as its rich text is
    // costly to lay out each frame. shownLevel_ starts empty, so the first frame writes the text
    // even at level 0.
    if (shownLevel_ == level) return;
    shownLevel_ = level;
    if (auto* description = field<engine::Label>("techDescriptionLabel")) {
        description->setString(bonusText(key_, level));
        // The label stays hidden; its rich text, which takes the label's hidden state, shows instead.
        if (auto rich = changeLabel2Rich(description, kBonusFontSize)) rich->setVisible(true);
    }
}

void AllianceTechCellUi::upgradeButtonClick() {
    const long long rank =
        engine::wholeOr(engine::member(Alliance::instance().getMyguildList(), "po"), 0, "po");
    // A missing rank is read as 0 as well, so a member without a known rank is refused before
    // anything is sent.
    if (rank == 0) {
        toast("alliance_Tech_jurisdiction");
        return;
    }
    // Read afresh from the model and not taken from shownLevel_, which holds what was last drawn.
    const long long level = scienceLevel(key_);
    if (level >= allianceScienceCfg::maxLevel(key_)) {
        toast("error_already_max_level");
        return;
    }
    // This is the alliance's own `ctv`, its construction, and not the member's contribution of the
    // same field name in the guild list. Having exactly the needed amount is enough.
    if (allianceWhole("ctv") < need(key_, level + 1)) {
        toast("alliance_construction_insufficient");
        return;
    }
    GameRequests::unguarded().allianceTechUpgrade(key_, &upgradeAnswered);
}
