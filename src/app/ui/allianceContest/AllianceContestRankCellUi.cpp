/*
 * Draws one row of the alliance ranking from an entry that is an array read by position: 3 is the
 * zone id, 6 the name, 7 the badge, 8 the member count and 10 the leader. The first bind and
 * setData() both end in draw(), which lays the row out afresh from entry_, so one cell can be
 * handed new entries again and again.
 */
#include "app/ui/allianceContest/AllianceContestRankCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/AllianceContest.h"
#include "app/ui/allianceBadge/AllianceBadges.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

static const engine::ClassRegistrar<BaseUi> registrar{
    "AllianceContestRankCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Arguments that are not a filled array give a null entry, which the cell draws as an
        // empty place.
        return BaseUi::make<AllianceContestRankCellUi>(args.is_array() && !args.empty() ? args[0] : nullptr);
    }};
static const DevOpener devOpener{"AllianceContestRankCellUi",
                                 {.arguments = {{"entry", DevOpener::Kind::Json, true}}}};

namespace {
constexpr const char* kBadgeName = "contestBadge";
}  // namespace

AllianceContestRankCellUi::AllianceContestRankCellUi(nlohmann::json entry)
    : BaseListViewCellUi(uiPath("allianceContest", "AllianceContestRankCellUi")), entry_(std::move(entry)) {}

void AllianceContestRankCellUi::setData(nlohmann::json entry) {
    entry_ = std::move(entry);
    draw();
}

void AllianceContestRankCellUi::draw() {
    auto* holder = findField("PosNode");
    // The old badge goes before any of the returns below. Otherwise a refilled cell would stack
    // two badges, or an empty place would keep the last alliance's badge.
    if (holder) holder->removeChildByName(kBadgeName);
    auto* zid = field<engine::Label>("Zid");
    auto* name = field<engine::Label>("AllianceNmae");
    auto* lead = field<engine::Label>("AllianceLeadNmae");
    auto* count = field<engine::Label>("AllianceLeadNmae_Copy");
    if (!zid || !name || !lead || !count) return;
    const auto element = [this](int i) { return engine::valueText(AllianceContest::element(entry_, i)); };
    if (!entry_.is_array() || engine::wholeOr(AllianceContest::element(entry_, 3), 0, "zone id") == 0) {
        zid->setString("");
        name->setString("");
        lead->setString("");
        count->setString(getlocal("allianceContest_noOpponent"));
        // An empty place borrows the member count label for its message and centres it in the
        // label's parent. The filled branch therefore has to set this label's anchor and position
        // again.
        count->setAnchorPoint({0.5, 0.5});
        const engine::Size cell = count->parent() ? count->parent()->contentSize() : contentSize();
        count->setPosition(cell.width / 2, cell.height / 2);
        return;
    }
    if (auto badge = AllianceBadges::make(AllianceContest::element(entry_, 7), false); badge && holder) {
        badge->setName(kBadgeName);
        badge->setScale(kBadgeScale);
        holder->addChild(badge);
    }
    zid->setString(getlocal("rank_server", {element(3)}));
    name->setFontName(getFont(1));
    name->setString(element(6));
    name->setAnchorPoint({0, 0.5});
    // The name starts at the right edge of the server label, measured after its text is set: at x
    // 100, 60 wide and anchored at 0.5, the edge is 100 + 60 * 0.5 = 130.
    name->setPosition(zid->position().x + zid->contentSize().width * (1 - zid->anchorPoint().x),
                      zid->position().y);
    lead->setString(getlocal("allianceContest_Lead", {element(10)}));
    count->setString(getlocal("allianceContest_UserNumber", {element(8)}));
    count->setAnchorPoint({0, 0.5});
    count->setPosition(
        lead->position().x + lead->contentSize().width * (1 - lead->anchorPoint().x) + kCountGap,
        lead->position().y);
}
