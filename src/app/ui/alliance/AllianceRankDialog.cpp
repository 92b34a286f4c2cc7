/*
 * Shows who did the most damage to one alliance boss, working wholly from the boss data passed to
 * the constructor. `rankOrder` turns the `rank` map into a sorted list of uids, and `init` walks
 * that list once, adding a row for each and filling the player's own line when it meets the
 * player's uid. `bindLocalString` supplies the texts for a player who is not ranked. The last
 * label combines the boss's attack count with the alliance's member limit from the model.
 */
#include "app/ui/alliance/AllianceRankDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/ui/alliance/AllianceBossDialog.h"
#include "app/ui/alliance/AllianceBossOpener.h"
#include "app/ui/alliance/AllianceRankLabelCellUi.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceRankDialog, int, nlohmann::json);
static const DevOpener devOpener{"AllianceRankDialog", allianceBossOpener<AllianceRankDialog>()};

namespace {
// Uids compare as numbers when both are numbers, else as texts.
bool uidBefore(const std::string& a, const std::string& b) {
    // Comparing as numbers puts "9" before "10", which plain text order would reverse. Different
    // texts with the same number, such as "07" and "7", fall through to the text comparison, so
    // they still have a fixed order.
    const auto x = engine::numberOrTextOf(a);
    const auto y = engine::numberOrTextOf(b);
    if (x && y && *x != *y) return *x < *y;
    return a < b;
}
}  // namespace

AllianceRankDialog::AllianceRankDialog(int index, nlohmann::json bossInfo)
    : BaseDialog(uiPath("alliance", "AllianceRankDialog")), index_(index), bossInfo_(std::move(bossInfo)) {}

std::vector<std::string> AllianceRankDialog::rankOrder(const nlohmann::json& rank) {
    std::vector<std::pair<std::string, double>> entries;
    // A `rank` that is not an object gives an empty order. `listAt` counts from 1, so 2 is the
    // damage in [name, damage, level]; an entry without a damage number sorts as 0.
    for (const auto& [uid, entry] : engine::objectOr(rank).items())
        entries.emplace_back(uid, engine::numberOr(listAt(entry, 2), 0));
    // Higher damage comes first and the uid settles ties: with "10" at 500, "9" at 500 and "7" at
    // 800 the order is "7", "9", "10".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second > b.second;
        return uidBefore(a.first, b.first);
    });
    std::vector<std::string> order;
    for (const auto& entry : entries)
        order.push_back(entry.first);
    return order;
}

void AllianceRankDialog::bindLocalString() {
    setLocalStringForLabel("rankingLabel1", "worldNpc_rankingTitle1");
    setLocalStringForLabel("rankingLabel2", "worldNpc_rankingTitle2");
    setLocalStringForLabel("rankingLabel4", "level");
    setLocalStringForLabel("rankingLabel3", "worldNpc_rankingTitle3");
    // These are the texts for an unranked player; `init` overwrites all four labels once it finds
    // the player's uid.
    setLocalStringForLabel("myrankLabel1", "norank");
    for (const char* label : {"myrankLabel2", "myrankLabel3", "myrankLabel4"})
        setStringForLabel(label, "");
}

void AllianceRankDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(frameUi())) {
        frame->setTitle(getlocal("worldNpc_rankingTitle"));
        frame->setBackGroundVisible(false);
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    // The index counts from 1, as `listAt` does: index 1 is the first boss.
    const nlohmann::json& boss = listAt(bossInfo_, index_);
    const nlohmann::json& rank = engine::member(boss, "rank");
    if (auto* panel = field("listviewPanel")) {
        listView_ = ListView::create(*panel, kRowWidth, kRowHeight, 1);
        listView_->setEmptyMessage(getlocal("alliance_wishwellLogNot"));
    }
    const std::string me = Player::instance().uidText();
    const std::vector<std::string> order = rankOrder(rank);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The entry is copied and the row function keeps its own copy, so a row built later while
        // scrolling does not refer back into `bossInfo_`.
        const nlohmann::json entry = engine::member(rank, order[i]);
        const int place = static_cast<int>(i) + 1;
        if (listView_)
            listView_->addCell([place, entry]() -> std::shared_ptr<engine::Node> {
                return BaseUi::make<AllianceRankLabelCellUi>(place, entry);
            });
        // This stands outside the list check, so the player's line is filled even when the layout
        // has no list panel. An empty own uid matches no entry.
        if (!me.empty() && order[i] == me) {
            setStringForLabel("myrankLabel1", std::to_string(place));
            setStringForLabel("myrankLabel2", engine::valueText(listAt(entry, 1)));
            // The player's own line takes the current level from the Player model, while the list
            // row shows the level stored in the entry, so the two can differ.
            setStringForLabel("myrankLabel3", std::to_string(Player::instance().level()));
            setStringForLabel("myrankLabel4", engine::valueText(listAt(entry, 2)));
        }
    }
    // The member limit serves as the number of attack slots: `maxmn` 50 with `attmnum` 12 gives 38
    // left of 50. Either value counts as 0 when missing.
    const long long maxmn =
        engine::wholeOr(engine::member(Alliance::instance().getAlianceMe(), "maxmn"), 0, "maxmn");
    setStringForLabel(
        "residueNumlabel",
        getlocal("alliance_BossAttackNumInfo2",
                 {maxmn - engine::wholeOr(engine::member(boss, "attmnum"), 0, "attmnum"), maxmn}));
}
