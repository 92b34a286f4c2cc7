/*
 * Fills a ranking panel from the data part of a ranking reply. Title, next date and group captions
 * are set whatever the reply holds; the ranking itself needs a non-empty listrank. The first entry
 * is drawn directly as the champion, and the following ones are handed to cells already nested in
 * the layout.
 */
#include "app/ui/allianceContest/AllianceContestRank2Ui.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/AllianceContest.h"
#include "app/network/GameRequests.h"
#include "app/ui/allianceBadge/AllianceBadges.h"
#include "app/ui/allianceContest/AllianceContestRankCellUi.h"
#include "app/ui/allianceContest/ContestRankTexts.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceContestRank2Ui, int, nlohmann::json);
static const DevOpener devOpener{
    "AllianceContestRank2Ui",
    {.request = DevOpener::keepingReply(
         [](engine::ReplyCallback done) { GameRequests::unguarded().getTopAbattlerank(std::move(done)); }),
     .make = [](const nlohmann::json&) {
         // The panel expects the reply's data member, not the whole envelope, since it looks for
         // listrank at the top level.
         return BaseUi::make<AllianceContestRank2Ui>(1, engine::member(DevOpener::keptReply(), "data"));
     }}};

// The first argument is accepted but ignored; it has no name and nothing is stored from it.
AllianceContestRank2Ui::AllianceContestRank2Ui(int, nlohmann::json data)
    : BaseUi(uiPath("allianceContest", "AllianceContestRank2Ui")), data_(std::move(data)) {}

void AllianceContestRank2Ui::bindUiNode() {
    ContestRankTexts::addArtTitle(findField("titlePos"), getlocal("allianceContest_FirstAllianceFont"));
    setStringForLabel("infoLable",
                      getlocal("allianceContest_NextTime", {AllianceContest::instance().getNextTimeDay()}));
    for (int group = 3; group <= 6; ++group)
        setLocalStringForLabel("Rank" + std::to_string(group) + "Lable",
                               "allianceContest_Arank_" + std::to_string(group));
    const nlohmann::json& ranking = engine::member(data_, "listrank");
    // Besides showing the empty text, this return protects the access to ranking[0] below.
    if (!ranking.is_array() || ranking.empty()) {
        setShown(findField("randScrollView"), false);
        ContestRankTexts::addEmptyText(findField("rootPanel"));
        return;
    }
    const nlohmann::json& champion = ranking[0];
    const auto element = [&champion](int i) {
        return engine::valueText(AllianceContest::element(champion, i));
    };
    if (auto* plate = findField("Sprite_3"))
        if (auto badge = AllianceBadges::make(AllianceContest::element(champion, 7), true)) {
            badge->setScale(kChampionScale);
            const engine::Size size = plate->contentSize();
            // The offset scales with the plate: one of 400 by 200 puts the badge at 60, 20.
            badge->setPosition(size.width * 0.15, size.height * 0.1);
            plate->addChild(badge);
        }
    auto* name = field<engine::Label>("AllianceName1");
    auto* zid = field<engine::Label>("Zid1");
    if (name) {
        name->setFontName(getFont(1));
        name->setString(element(6));
    }
    if (zid) zid->setString(getlocal("rank_server", {element(3)}));
    // Called after both texts are set, so the pair is placed with its final contents.
    ContestRankTexts::centrePair(zid, name);
    setStringForLabel("AllianceLeadName1", getlocal("allianceContest_Lead", {element(10)}));
    setStringForLabel("AllianceLeadName1_Copy", getlocal("allianceContest_UserNumber", {element(8)}));
    // Index i holds place i + 1, so ranking[1] goes to the cell a2_AllianceContestRankCellUI. The
    // bound makes kLastNestedPlace the last place filled; a shorter ranking leaves the remaining
    // cells without a setData call.
    for (std::size_t i = 1; i < ranking.size() && i < kLastNestedPlace; ++i) {
        const std::string cell = "a" + std::to_string(i + 1) + "_AllianceContestRankCellUI";
        if (auto* nested = dynamic_cast<AllianceContestRankCellUi*>(findField(cell)))
            nested->setData(ranking[i]);
    }
}
