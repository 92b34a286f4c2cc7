/*
 * Sorts the alliances of a contest bracket by bets and lists them in a dialog. The reply handed to
 * the constructor is kept until init, which asks rankedSlots for the order and adds one list cell
 * per slot returned. Places are not part of the data; they come from counting along that order.
 */
#include "app/ui/allianceContest/AllianceContestBetRankDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/AllianceContest.h"
#include "app/network/GameRequests.h"
#include "app/ui/allianceContest/AllianceContestBetCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceContestBetRankDialog, nlohmann::json);
static const DevOpener devOpener{
    "AllianceContestBetRankDialog",
    {.request = DevOpener::keepingReply(
         [](engine::ReplyCallback done) { GameRequests::unguarded().GetAbattleinfo(std::move(done)); }),
     .make = [](const nlohmann::json&) {
         return BaseUi::make<AllianceContestBetRankDialog>(DevOpener::keptReply());
     }}};

AllianceContestBetRankDialog::AllianceContestBetRankDialog(nlohmann::json reply)
    : BaseDialog(uiPath("allianceContest", "AllianceContestBetRankDialog")), reply_(std::move(reply)) {}

std::vector<int> AllianceContestBetRankDialog::rankedSlots(const nlohmann::json& list) {
    std::vector<std::pair<long long, int>> ranked;
    for (int slot = 1; slot <= AllianceContest::kSlots; ++slot) {
        const nlohmann::json& entry = AllianceContest::entryOf(list, slot);
        // Skips missing entries as well as slots with zone id 0, which marks a slot without an
        // alliance.
        if (!entry.is_array() || engine::wholeOr(AllianceContest::element(entry, 3), 0, "zone id") == 0)
            continue;
        ranked.emplace_back(engine::wholeOr(AllianceContest::element(entry, 5), 0, "bets"), slot);
    }
    // The stable sort keeps equal bets in slot order: bets of 7, 9 and 7 in slots 3, 5 and 8 give
    // 5, 3, 8.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> slots;
    for (const auto& [bets, slot] : ranked)
        slots.push_back(slot);
    return slots;
}

void AllianceContestBetRankDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(frameUi()))
        frame->setTitle(getlocal("allianceContestBetDialog"));
    auto* panel = field("ListViewPanel");
    // Without the panel no list is created, so listView() returns null.
    if (!panel) return;
    const engine::Size cell = BaseUi::getStaticSize("AllianceContestBetCellUi",
                                                    uiPath("allianceContest", "AllianceContestBetCellUi"));
    listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    listView_->setEmptyMessage(getlocal("alliancebossnillab"));
    const nlohmann::json& entries =
        engine::member(engine::member(engine::member(reply_, "data"), "topabattleinfo"), "list");
    int place = 0;
    for (int slot : rankedSlots(entries)) {
        nlohmann::json entry = AllianceContest::entryOf(entries, slot);
        // The closure owns its place and entry, so it does not rely on init's locals when it runs.
        // It passes the entry on as a copy and can run again. Equal bets still get successive
        // places.
        listView_->addCell([place = ++place, entry = std::move(entry)] {
            return std::static_pointer_cast<engine::Panel>(
                BaseUi::make<AllianceContestBetCellUi>(place, entry));
        });
    }
}
