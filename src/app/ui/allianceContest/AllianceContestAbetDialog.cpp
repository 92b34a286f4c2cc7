/*
 * Shows both sides of a contest match and sends a bet on one of them. `init` finds each side's
 * entry in the bracket list and keeps a copy in `entries_`; `bet` later takes the slot and the bet
 * count from that copy, so the dialog goes on working with the entries it opened with. A
 * successful reply updates the labels and buttons here and sets `setredVis` on the model, without
 * reading the list again.
 */
#include "app/ui/allianceContest/AllianceContestAbetDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/models/AllianceContest.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/allianceBadge/AllianceBadges.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceContestAbetDialog);

namespace {

constexpr double kBadgeScale = 1.5;

const nlohmann::json& sideOf(int side) {
    return AllianceContest::instance().get(side == 1 ? "mainfo" : "tainfo");
}

// Place 5 of an entry holds its bets; a missing entry or number counts as 0, so a side outside the
// bracket shows "0".
long long betsOf(const nlohmann::json& entry) {
    return engine::wholeOr(AllianceContest::element(entry, 5), 0, "bets");
}

}  // namespace

AllianceContestAbetDialog::AllianceContestAbetDialog()
    : BaseDialog(uiPath("allianceContest", "AllianceContestAbetDialog")) {
    FLEET_HANDLERS(AllianceContestAbetDialog, abet1ButtonClick, abet2ButtonClick);
}

// The result refers either into `list` or to a static null, so it is valid only as long as `list`
// is unchanged; `init` copies it for that reason.
const nlohmann::json& AllianceContestAbetDialog::entryOfSide(const nlohmann::json& list,
                                                             const nlohmann::json& side) {
    static const nlohmann::json none;
    const nlohmann::json& zid = engine::member(side, "zid");
    const nlohmann::json& aid = engine::member(side, "aid");
    // Without this test a side lacking an id could match an entry that lacks the same one, as two
    // nulls have equal texts.
    if (zid.is_null() || aid.is_null()) return none;
    // Compared as text, so the number 12 and the text "12" count as the same id.
    const auto same = [](const nlohmann::json& a, const nlohmann::json& b) {
        return engine::valueText(a) == engine::valueText(b);
    };
    for (int slot = 1; slot <= AllianceContest::kSlots; ++slot) {
        const nlohmann::json& entry = AllianceContest::entryOf(list, slot);
        // Place 3 of an entry is matched with the zone id and place 2 with the alliance id; both
        // must agree, since the same alliance id may occur in two zones.
        if (entry.is_array() && same(AllianceContest::element(entry, 3), zid) &&
            same(AllianceContest::element(entry, 2), aid))
            return entry;
    }
    return none;
}

void AllianceContestAbetDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(frameUi()))
        frame->setTitle(getlocal("allianceContest_YaZhu"));
    const nlohmann::json& list = AllianceContest::instance().get("list");
    for (int n = 1; n <= 2; ++n) {
        const std::string i = std::to_string(n);
        const nlohmann::json& side = sideOf(n);
        const nlohmann::json& entry = entryOfSide(list, side);
        // Sides are numbered 1 and 2, the array 0 and 1; `bet` makes the same shift.
        entries_[static_cast<std::size_t>(n - 1)] = entry;
        const nlohmann::json& name = engine::member(side, "name");
        // A side without a name is treated as having no opponent: its name stays blank and the
        // notice label is filled instead.
        if (name.is_null()) {
            setStringForLabel("alliance" + i + "Name", "");
            setLocalStringForLabel("NoUser" + i, "allianceContest_noOpponent");
        } else {
            if (auto* label = field<engine::Label>("alliance" + i + "Name")) label->setFontName(getFont(1));
            setStringForLabel("alliance" + i + "Name", engine::valueText(name));
        }
        setStringForLabel("alliance" + i + "abet", std::to_string(betsOf(entry)));
        const nlohmann::json& zid = engine::member(side, "zid");
        setStringForLabel("alliance" + i + "Zid",
                          zid.is_null() ? "" : "(" + getlocal("rank_server", {engine::valueText(zid)}) + ")");
        const nlohmann::json& pic = engine::member(side, "pic");
        // A null `pic` is sorted out first, so `make` does not log a line for a side that simply
        // has no badge. For other values that are no badge id it returns null, and the holder
        // stays empty.
        std::shared_ptr<BaseUi> badge = pic.is_null() ? nullptr : AllianceBadges::make(pic, true);
        if (auto* holder = findField("Image" + i); holder && badge) {
            badge->setScale(kBadgeScale);
            holder->addChild(badge);
        }
        // A side that is no alliance of the bracket has no slot to bet on.
        if (pic.is_null() || entry.is_null())
            setButtonDisable(field<engine::Button>("abet" + i + "Button"), true);
    }
}

void AllianceContestAbetDialog::bindLocalString() {
    setLocalStringForButton("abet1Button", "allianceContest_YaZhu");
    setLocalStringForButton("abet2Button", "allianceContest_YaZhu");
    // Blanks the notices that `init` fills for a missing opponent; run after that step, this would
    // erase them.
    setStringForLabel("NoUser1", "");
    setStringForLabel("NoUser2", "");
}

void AllianceContestAbetDialog::bet(int side) {
    // Copied so that the callback below can carry the entry with it until the reply comes.
    const nlohmann::json entry = entries_[static_cast<std::size_t>(side - 1)];
    const auto slot = engine::wholeOf(AllianceContest::element(entry, 1), "slot");
    // An entry without a whole slot number, a null one included, sends no request.
    if (!slot) return;
    // Everything in the callback waits for a successful reply, so a refused bet leaves both
    // buttons and the count as they were.
    requests().setbet(*slot, onSuccess([this, side, entry](const nlohmann::json&) {
        setButtonDisable(field<engine::Button>("abet1Button"), true);
        setButtonDisable(field<engine::Button>("abet2Button"), true);
        const std::string i = std::to_string(side);
        // The new count is worked out here from the stored entry: 12 bets before show as 13,
        // whatever others have bet since the dialog opened.
        setStringForLabel("alliance" + i + "abet", std::to_string(betsOf(entry) + 1));
        CommonDialogTool::tips(getlocal("betSuccess"));
        setLocalStringForButton("abet" + i + "Button", "allianceContest_YaZhus");
        AllianceContest::instance().setredVis(2);
    }));
}
