/*
 * Runs two draw pools from a configuration record and a shared state record. bindUiNode writes
 * what depends on the configuration alone, and fastTick then keeps the free marks, draws left and
 * dates in step with the state. The four draw buttons meet in draw, which lets kindToDraw pick the
 * request's kind or refuse it, and whose reply opens the reward popup. Pool numbers do double
 * duty: as text they end the node names and state fields (num1, freeTime2), and as integers they
 * index lists from 1.
 */
#include "app/ui/active/draws/NewlimshipUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/draws/NewlimshipRewardUi.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgLvBoxDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, NewlimshipUi);

namespace {

const engine::Color4B kPurpleName{210, 0, 255, 255};
const engine::Color4B kOrangeName{255, 70, 0, 255};

const nlohmann::json& state() {
    return Activity::instance().getLimShip();
}

std::string suffix(NewlimshipUi::Pool which) {
    return std::to_string(static_cast<int>(which));
}

// Draw kinds: one free, one paid and ten, by pool.
int kindOf(NewlimshipUi::Pool which, int step) {
    // Purple covers kinds 1 to 3 and orange 4 to 6: ten orange draws are step 3, so 3 + 3 = 6.
    return (which == NewlimshipUi::kPurple ? 0 : 3) + step;
}

}  // namespace

NewlimshipUi::NewlimshipUi() : BaseUi(uiPath("active", "NewlimshipUi")) {
    FLEET_HANDLERS(NewlimshipUi, free1ButtonClick, diamond1ButtonClick, free2ButtonClick, diamond2ButtonClick,
                   tankinfo1ButtonClick, tankinfo2ButtonClick, rewardInfoButtonClick);
}

const nlohmann::json& NewlimshipUi::pool(Pool which) {
    const nlohmann::json& pools = ActivityCfg::instance().getCfgByKey(kKey);
    const std::size_t index = static_cast<std::size_t>(which);
    // A list is read by position, so kOrange takes entry 1 when there are at least two entries. A
    // shorter list or an object goes through the lookup by the name "1" or "2" instead.
    const nlohmann::json& record =
        pools.is_array() && pools.size() >= index ? pools[index - 1] : engine::member(pools, suffix(which));
    // The function returns a reference, so the null record has to be static to outlive the call.
    // Anything that is not an object becomes this null, which is why callers test only
    // is_object().
    static const nlohmann::json none;
    return record.is_object() ? record : none;
}

// Takes two lookups: the pool's paperId names a blueprint row, and that row's tankId is the ship.
// A pool without a usable paperId returns empty before the log line; only an id that leads to no
// ship is logged.
std::string NewlimshipUi::poolShip(Pool which) {
    const auto id = idText(engine::member(pool(which), "paperId"));
    if (!id) return "";
    const std::string ship = engine::valueText(engine::member(paperCfg::get(*id), "tankId"));
    if (ship.empty()) engine::log("newlimship: blueprint " + *id + " names no ship");
    return ship;
}

bool NewlimshipUi::isFree(Pool which) {
    const nlohmann::json& record = state();
    if (!record.is_object()) return false;
    const auto freeTime = engine::numberOrTextOf(engine::member(record, "freeTime" + suffix(which)));
    // A missing freeTime means not free. The moment itself counts as reached: server time 1000
    // against freeTime 1000 gives 0, which passes.
    return freeTime && static_cast<double>(base().serverTime) - *freeTime >= 0;
}

// Missing figures count as 0. With a number of 50 and num1 at 8, purple has 42 left; before the
// state arrives the whole 50 is reported.
double NewlimshipUi::drawsLeft(Pool which) {
    return engine::numberOrTextOr(engine::member(pool(which), "number"), 0) -
           engine::numberOrTextOr(engine::member(state(), "num" + suffix(which)), 0);
}

// Decides in a fixed order: records present, free draw, gems, draws left. A refusal for gems or
// draws shows its toast here, so callers must not add one, and when both are short only the gem
// toast appears.
std::optional<int> NewlimshipUi::kindToDraw(Pool which, bool ten) {
    const nlohmann::json& record = pool(which);
    if (!record.is_object() || !state().is_object()) return std::nullopt;
    // A free single draw leaves before the gem and cap tests, so neither can refuse it. The
    // ten-draw button never uses the free draw.
    if (!ten && isFree(which)) return kindOf(which, 1);
    // With gem at 30 the ten-draw price is 300; a player holding exactly 300 passes, since only a
    // greater price refuses.
    const double price = engine::numberOrTextOr(engine::member(record, "gem"), 0) * (ten ? kTenDraws : 1);
    if (price > Player::instance().gem()) {
        CommonDialogTool::tips(getlocal("gem") + getlocal("not_enough"));
        return std::nullopt;
    }
    const double left = drawsLeft(which);
    // Ten draws need the full ten: with 9 left they are refused, while a single draw still goes
    // through.
    if (ten ? left < kTenDraws : left == 0) {
        CommonDialogTool::tips(getlocal(ten ? "limlastNum2" : "limlastNum1"));
        return std::nullopt;
    }
    return kindOf(which, ten ? 3 : 2);
}

std::string NewlimshipUi::drawRewards(const nlohmann::json& data) {
    std::string rewards;
    for (const char* part : {"rewards", "pieceRewards"}) {
        const std::string text = engine::textOr(engine::member(data, part));
        if (text.empty()) continue;
        // The bar goes in only between two non-empty parts: "a" and "b" give "a|b", while "b"
        // alone stays "b".
        rewards += (rewards.empty() ? "" : "|") + text;
    }
    return rewards;
}

void NewlimshipUi::bindLocalString() {
    for (const char* n : {"1", "2"}) {
        const std::string at = n;
        setLocalStringForButton("diamond" + at + "Button", "limtankdiamonddes");
        setLocalStringForButton("free" + at + "Button", "limtankOnce");
        setLocalStringForLabel("freeLabel" + at, "spy_now_free");
    }
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("numtitleLabel", "challenge_leftNum2");
    setLocalStringForLabel("timeLabel1", "limtankalltime");
}

// Runs once, after which fastTick takes over the texts that change. A pool without a record is
// skipped whole, so its entry in names stays empty and the description below is still written with
// a blank for it.
void NewlimshipUi::bindUiNode() {
    if (auto* title = findField("titleImage"); title && title->parent())
        activityPage::addTitle(*title->parent(), title->position(), "limshipTitle");
    // Collects both ship names during the loop, at which - 1, because the description after it
    // needs the two together.
    std::string names[2];
    for (Pool which : {kPurple, kOrange}) {
        const std::string at = suffix(which);
        const nlohmann::json& record = pool(which);
        if (!record.is_object()) continue;
        const std::string ship = poolShip(which);
        if (auto* sprite = field<engine::Sprite>("tanksprite" + at); sprite && !ship.empty()) {
            PlatformManager::instance().loadTextureForSprite(*sprite, Tank::getTankSImage(ship));
            sprite->setScale(kShipScale);
        }
        const double gem = engine::numberOrTextOr(engine::member(record, "gem"), 0);
        setStringForLabel("priceLable" + at, " " + engine::numberText(gem * kTenDraws));
        setStringForLabel("priceLableOnce" + at, " " + engine::numberText(gem));
        // Shows the configured cap for now; fastTick overwrites it with the draws left once the
        // state record exists.
        setStringForLabel("num" + at + "Label",
                          getlocal(which == kPurple ? "limlastPurpleNum" : "limlastOrangeNum",
                                   {engine::member(record, "number")}));
        names[which - 1] = ship.empty() ? "" : getlocal("tank" + ship);
        const char* label = which == kPurple ? "purpleShipLabel" : "orangeShipLabel";
        setStringForLabel(label, names[which - 1]);
        if (auto* name = field<engine::Label>(label))
            name->setTextColor(which == kPurple ? kPurpleName : kOrangeName);
    }
    setLocalStringForLabel("rewardtitle", "defenseOilRewardBtn");
    setStringForLabel("activityDescLabel", getlocal("limtankinfodes3", {names[0], names[1]}));
}

void NewlimshipUi::fastTick(double) {
    // Stands ahead of the state test on purpose of order: isFree is false without a state, so both
    // pools then show their price panel and hide the free label.
    for (Pool which : {kPurple, kOrange}) {
        const std::string at = suffix(which);
        const bool free = isFree(which);
        setShown(findField("freeLabel" + at), free);
        setShown(findField("diamondPanel" + at), !free);
    }
    const nlohmann::json& record = state();
    if (!record.is_object()) return;
    // Reads the pool again each frame, and leaves the label alone for a pool without a record,
    // where drawsLeft would count from 0.
    for (Pool which : {kPurple, kOrange})
        if (pool(which).is_object())
            setStringForLabel(
                "num" + suffix(which) + "Label",
                getlocal(which == kPurple ? "limlastPurpleNum" : "limlastOrangeNum", {drawsLeft(which)}));
    setStringForLabel("active_time", activityPage::windowText(record));
    setStringForLabel("timeLabel2", "(" + activityTime(activityPage::secondsLeft(record)) + ")");
}

void NewlimshipUi::free1ButtonClick() {
    draw(kPurple, false);
}

void NewlimshipUi::diamond1ButtonClick() {
    draw(kPurple, true);
}

void NewlimshipUi::free2ButtonClick() {
    draw(kOrange, false);
}

void NewlimshipUi::diamond2ButtonClick() {
    draw(kOrange, true);
}

void NewlimshipUi::draw(Pool which, bool ten) {
    const auto kind = kindToDraw(which, ten);
    // Nothing more to tell the player here: kindToDraw has already shown the toast if gems or
    // draws were short.
    if (!kind) return;
    // Worked out before sending, so the reply handler carries a plain bool. It holds for the
    // single purple draw, free or paid; the other three buttons get the popup without the extra
    // toast.
    const bool cheer = which == kPurple && !ten;
    // The reply touches no node of the page: after the hub dropped it the toast and popup still show.
    GameRequests::unguarded().getnewlimship(*kind, onSuccess([cheer](const nlohmann::json& data) {
        if (cheer) CommonDialogTool::tips(getlocal("spy_gold_get_card_success"));
        BaseUi::make<CommonRewardNewUi>(drawRewards(data))->show();
    }));
}

void NewlimshipUi::tankinfo1ButtonClick() {
    showShip(kPurple);
}

void NewlimshipUi::tankinfo2ButtonClick() {
    showShip(kOrange);
}

// Serves both info buttons. A pool without a ship opens nothing, and the type and ship are set on
// the dialog before it is shown.
void NewlimshipUi::showShip(Pool which) {
    const std::string ship = poolShip(which);
    if (ship.empty()) return;
    auto detail = BaseUi::make<CampTankDetailDialog>(nullptr, "handbook");
    detail->setShowType(2);
    detail->setTankId(ship);
    detail->show();
}

void NewlimshipUi::rewardInfoButtonClick() {
    // A new preview is built on each tap, so it starts on the purple set whichever tab was chosen
    // last time.
    std::shared_ptr<engine::Node> content = BaseUi::make<NewlimshipRewardUi>();
    BaseUi::make<CommonMsgLvBoxDialog>(getlocal("defenseOilRewardBtn"),
                                       CommonMsgLvBoxDialog::Content{content})
        ->show();
}
