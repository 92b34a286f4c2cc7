/*
 * Runs the stand-alone turntable dialog from two sources: the shared luckyturn state, which
 * fastTick reads again on each frame, and the replies to the dialog's own requests. init builds
 * the list and the titles and then asks for the ranking. Both spin buttons take one path:
 * luckyturn picks the kind, and a successful reply fills the slots, reloads the ranking and opens
 * the congratulation dialog, which refers back to this one. The points last seen are remembered
 * under "point", and a difference found by fastTick reloads the ranking.
 */
#include "app/ui/active/spins/LucktoturnDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "app/ui/active/rankings/SecretLabInfoDialog.h"
#include "app/ui/active/spins/LuckyturnSpin.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

namespace {

// The order is that of luckyturn::SlotRewards: reward i goes into the node at index i.
const char* const kSlots[] = {"prizeNode1", "prizeNode2", "prizeNode3"};

const engine::ClassRegistrar<BaseUi, LucktoturnDialog> registrar{
    "LucktoturnDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Opened by name, the dialog takes the first element of the argument array, or null when
        // there is none; the constructor treats both alike.
        return BaseUi::make<LucktoturnDialog>(args.is_array() && !args.empty() ? args[0] : nlohmann::json());
    }};
const DevOpener devOpener{"LucktoturnDialog", {.arguments = {{"unused", DevOpener::Kind::Json, true}}}};

}  // namespace

LucktoturnDialog::LucktoturnDialog(const nlohmann::json&) : BaseDialog(uiPath("active", "LucktoturnDialog")) {
    FLEET_HANDLERS(LucktoturnDialog, freeButtonClick, diamondButtonClick, rewardInfoButtonClick,
                   explainbtnClick, closeButtonClick);
}

void LucktoturnDialog::bindLocalString() {
    const nlohmann::json& config = luckyturn::config();
    setLocalStringForLabel("active_timeTitle", "lucktoturntimelab1");
    setLocalStringForLabel("havediamondslabel", "lucktoturndiamondtotle");
    setLocalStringForLabel("rankingLable", "limtankrank");
    setLocalStringForLabel("rankLable", "limtankrranking");
    setLocalStringForLabel("timeLable", "lucktoturngeneraltransfer");
    setLocalStringForLabel("flipTenTimeslab", "lucktoturnluxuriousturn");
    setShown(findField("freetimeslab"), true);
    setStringForLabel("timeLabledes", " " + engine::valueText(engine::member(config, "cost")));
    setStringForLabel("priceLable", " " + engine::valueText(engine::member(config, "SpCost")));
    setLocalStringForButton("rewardInfoButton", "lucktoturnrewardtitle");
    setLocalStringForButton("explainbtn", "lucktoturnexplain");
    setStringForLabel("ordinaryIntegrallab",
                      getlocal("lucktoturnintegral", {engine::member(config, "points")}));
    setStringForLabel("luxuryIntegrallab",
                      getlocal("lucktoturnintegral", {engine::member(config, "spPoints")}));
    if (auto* time = field<engine::Label>("active_time")) time->enableOutline({0, 0, 0, 255}, 2);
    addLuckyturnReward(engine::member(luckyturn::state(), "lastGet"));
}

void LucktoturnDialog::init() {
    BaseDialog::init();
    // A layout without this panel leaves listView_ null. getRanking then still sends its request
    // and showRanking still writes the player's place; just the rows are left out.
    if (auto* panel = findField("listViewPanel")) {
        const engine::Size row = LimtankCellUi::staticSize();
        listView_ = ListView::create(*panel, row.width, row.height, 1);
    }
    activityPage::artTextInPlaceOf(*this, "TitleLable", getlocal("limActivity_luckyturn"), kTitleScale);
    activityPage::artTextInPlaceOf(*this, "rankingTtile", getlocal("lucktoturnrankingtitle"), kSubtitleScale);
    // The subtitle states the ranking's points figure, as the hub's page does; a bitmap font shows no
    // colours, so the text's colour tags are left out.
    std::string subtitle;
    for (const auto& run :
         splitRichText(getlocal("lucktoturnpDes", {engine::member(luckyturn::config(), "rankPoints")}),
                       RichMarkup::ColorTag))
        subtitle += run.text;
    activityPage::artTextInPlaceOf(*this, "UpdesLabel", subtitle, kSubtitleScale);
    // Asked for last, once listView_ has been created, because showRanking drops the rows when
    // there is no list.
    getRanking();
}

// Rebuilds just the slots for which slotRewards gives an entry. With two pieces in `lastGet`,
// slots one and two get new icons and the third keeps the one it had.
void LucktoturnDialog::addLuckyturnReward(const nlohmann::json& rewards) {
    const luckyturn::SlotRewards slots = luckyturn::slotRewards(rewards);
    // Repeats the case split of slotRewards: an argument that is neither a record nor the empty
    // text makes it read the state's `lastGet`, whatever the argument held. The two conditions
    // have to change together, or the icons get the scale of the wrong case.
    const bool fromLastGet =
        !rewards.is_object() && !(rewards.is_string() && rewards.get_ref<const std::string&>().empty());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto* slot = findField(kSlots[i]);
        if (!slot || !slots[i]) continue;
        // The old icon is taken out first; otherwise every fill would stack another one in the
        // slot.
        slot->removeAllChildren();
        auto icon = CommonItemCell::create(1, *slots[i], {}, true);
        icon->setScale(fromLastGet ? kLastGetScale : kPrizeScale);
        icon->setPosition(slot->contentSize().width / 2, slot->contentSize().height / 2);
        slot->addChild(icon);
    }
}

void LucktoturnDialog::getRanking() {
    // A load answers for the points it was sent at: the points check of the next frame (the first one, the
    // one after a spin) would only send the same request again, which the queue drops.
    onValueChange("point", engine::member(luckyturn::state(), "point"));
    // Emptied at the request and not at the reply, so old places are not on show while it runs.
    // showRanking only appends, so without this a reload would list the players twice.
    if (listView_) listView_->clear();
    requests().getLuckyturnRankingReward(
        onSuccess([this](const nlohmann::json& data) { showRanking(data); }));
}

void LucktoturnDialog::showRanking(const nlohmann::json& data) {
    const long long myrank = engine::wholeOr(engine::member(data, "myrank"), 0, "myrank");
    // A place of 0, which is also the fallback for a missing value, stands for a player without a
    // rank and shows the "limtanknot" text.
    setStringForLabel("rankNumLable", myrank == 0 ? getlocal("limtanknot") : " " + std::to_string(myrank));
    if (!listView_) return;
    // The place is counted from the order of the entries, so the first one gets 1. The server's
    // order is taken as it comes; the points are not compared here.
    int place = 0;
    const std::string unit = getlocal("lucktoturnbranch");
    for (const nlohmann::json& entry : engine::arrayOr(engine::member(data, "rank"))) {
        const std::string at = std::to_string(++place);
        const std::string name = engine::valueText(engine::member(entry, "name"));
        const std::string score = engine::valueText(engine::member(entry, "point")) + unit;
        // The list gets a function that builds the cell. It owns copies of its three texts, so it
        // depends neither on `data` nor on the loop's variables when the list calls it.
        listView_->addCell([at, name, score]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<LimtankCellUi>(at, name, score);
        });
    }
}

void LucktoturnDialog::fastTick(double) {
    // Stands before the state check because the gems come from the player, so they are shown
    // without a state as well.
    setStringForLabel("diamondslabel", std::to_string(Player::instance().gem()));
    const nlohmann::json& state = luckyturn::state();
    if (!state.is_object()) return;
    const nlohmann::json& point = engine::member(state, "point");
    if (onValueChange("point", point)) getRanking();
    setStringForLabel("rankingnumLable", " " + engine::valueText(point));
    luckyturn::showFreeLine(*this, "diamondIcon_Copy_0", "timeLabledes", "freetimeslab");
    const auto start = activityPage::localMonthDay(engine::numberOr(engine::member(state, "st"), 0));
    // One is taken off the end so that the last day is named: an `et` at exactly 00:00 on the 8th
    // is shown as the 7th.
    const auto last = activityPage::localMonthDay(engine::numberOr(engine::member(state, "et"), 0) - 1);
    const double left = activityPage::secondsLeft(state);
    setStringForLabel("active_time",
                      getlocal("lucktoturntimeinfo", {start.month, start.day, last.month, last.day}) + "(" +
                          getlocal("lucktoturnalltime") + activityTime(left) + ")");
    // Zero already counts as ended. The check stands at the end of the step, so nothing after it
    // works on a closed dialog.
    if (left <= 0) close();
}

void LucktoturnDialog::freeButtonClick() {
    spin(false);
}

void LucktoturnDialog::diamondButtonClick() {
    spin(true);
}

void LucktoturnDialog::spin(bool luxury) {
    const auto kind = luckyturn::kindToSpin(luxury);
    // No kind means that the gems are short and kindToSpin has already told the player, so no
    // request goes out.
    if (!kind) return;
    // The kind is copied out of the optional into the callback, because the reply comes after this
    // method has returned. The same number is sent to the server and handed to the congratulation
    // dialog.
    requests().getLuckyturnReward(
        static_cast<int>(*kind), onSuccess([this, kind = *kind](const nlohmann::json& data) {
            addLuckyturnReward(data);
            getRanking();
            // shared_from_this gives a pointer to a base, so it is cast down to this class before
            // it can become a LuckyturnAgent. The other dialog receives it as a weak pointer and
            // so does not keep this one alive.
            const auto self = std::static_pointer_cast<LucktoturnDialog>(shared_from_this());
            BaseUi::make<CommonCongratulations>(
                getlocal("lucktoturngetrewardtitle"), data, static_cast<int>(kind),
                guarded([this] { getRanking(); }),
                std::weak_ptr<LuckyturnAgent>(std::static_pointer_cast<LuckyturnAgent>(self)))
                ->show();
        }));
}

void LucktoturnDialog::rewardInfoButtonClick() {
    BaseUi::make<SecretLabInfoDialog>(3)->show();
}

void LucktoturnDialog::explainbtnClick() {
    CommonDescDialog(getlocal("lucktoturn_Info"), getlocal("lucktoturn_Desc"));
}

void LucktoturnDialog::closeButtonClick() {
    close();
}
