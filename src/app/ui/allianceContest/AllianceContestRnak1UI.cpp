/*
 * Shows the top three players from a ranking reply passed in at construction. bindUiNode() reads
 * the list under "personrank" and sends each of the three places either to showPlace() or to
 * hidePlace(), so a short list leaves no half-filled place on screen. The nodes of a place share
 * its number in their names. The full board does not use the stored data: its button sends a new
 * request and opens another dialog with the reply.
 */
#include "app/ui/allianceContest/AllianceContestRnak1UI.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/FirstHonor.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/AllianceContest.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/allianceContest/ContestRankTexts.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceContestRnak1UI, int, nlohmann::json);
static const DevOpener devOpener{
    "AllianceContestRnak1UI",
    {.request = DevOpener::keepingReply(
         [](engine::ReplyCallback done) { GameRequests::unguarded().getTopAbattlerank(std::move(done)); }),
     .make = [](const nlohmann::json&) {
         // The opener keeps the whole reply, while the screen expects only its "data" part, as the
         // request handler below also passes on.
         return BaseUi::make<AllianceContestRnak1UI>(2, engine::member(DevOpener::keptReply(), "data"));
     }}};

AllianceContestRnak1UI::AllianceContestRnak1UI(int, nlohmann::json data)
    : BaseUi(uiPath("allianceContest", "AllianceContestRnak1UI")), data_(std::move(data)) {
    FLEET_HANDLERS(AllianceContestRnak1UI, rankButtonClick, rankInfoButtonClick);
}

void AllianceContestRnak1UI::bindLocalString() {
    setLocalStringForButton("rankInfoButton", "countryBattleTopUi_btn5");
    setLocalStringForButton("rankButton", "rankInfoButtonFont");
}

void AllianceContestRnak1UI::bindUiNode() {
    setFirstHonor(findField("firstHonourSp"));
    ContestRankTexts::addArtTitle(findField("pos1Node"), getlocal("allianceContest_FirstUserFont"));
    setStringForLabel("infoLable",
                      getlocal("allianceContest_NextTime", {AllianceContest::instance().getNextTimeDay()}));
    const nlohmann::json& players = engine::member(engine::member(data_, "personrank"), "list");
    // A missing list, or a value that is not an array, counts as no players, so all three places
    // are hidden and the empty text appears.
    const std::size_t count = players.is_array() ? players.size() : 0;
    for (int place = 1; place <= 3; ++place) {
        // Places count from 1 and the array from 0. With two players, places 1 and 2 take elements
        // 0 and 1, and place 3 is hidden.
        if (static_cast<std::size_t>(place) <= count)
            showPlace(place, players[static_cast<std::size_t>(place - 1)]);
        else
            hidePlace(place);
    }
    if (count == 0) ContestRankTexts::addEmptyText(findField("rootPanel"));
}

// Fills the nodes of one place from one player record. The texts come before the layout steps,
// because those measure the finished labels.
void AllianceContestRnak1UI::showPlace(int place, const nlohmann::json& player) {
    const std::string i = std::to_string(place);
    const auto value = [&player](const char* key) { return engine::valueText(engine::member(player, key)); };
    auto* alliance = field<engine::Label>("allianceName" + i);
    auto* zid = field<engine::Label>("Zid" + i);
    if (alliance) {
        alliance->setFontName(getFont(1));
        alliance->setString(value("mygname"));
    }
    if (zid) zid->setString(getlocal("rank_server", {value("zid")}));
    // Both labels need their final font and text here, since the pair is centred by their widths.
    ContestRankTexts::centrePair(zid, alliance);
    setStringForLabel("rankNumber" + i, value("name"));
    if (auto* stars = field<engine::Label>("countryNumber" + i)) {
        stars->setString(getlocal("allianceRandUserStart") + value("stars"));
        // The star moves to half the text's width right of the label's position, which is the
        // text's right edge when the label is anchored at its middle. At x 100 and 60 wide that
        // gives 130. The star keeps its own height.
        if (auto* star = findField("start" + i))
            star->setPosition(stars->position().x + stars->contentSize().width / 2, star->position().y);
    }
    if (auto* portrait = field<engine::Sprite>("UserSp" + i))
        loadTextureForSprite(portrait, Player::instance().getIcon(engine::member(player, "pic"), true));
    // The country names the portrait's background; any other value shows none.
    const long long country = engine::wholeOr(engine::member(player, "country"), 0, "country");
    auto* background = field<engine::ImageView>("UserSpBgImage" + i);
    // A missing country was read as 0 above, so it also falls outside 1 to 3 and hides the
    // background.
    if (country >= 1 && country <= 3) {
        if (background)
            background->loadTexture("ccs/BigImages/userHead/PersonalInformationCharacter" +
                                    std::to_string(country) + ".png");
    } else {
        setShown(background, false);
    }
}

void AllianceContestRnak1UI::hidePlace(int place) {
    const std::string i = std::to_string(place);
    for (const char* name : {"rankNumber", "countryNumber", "UserSp", "No", "UserSpBgImage", "Zid",
                             "allianceName", "start", "RankSp"}) {
        // One node has the place number inside its name and not at the end: place 2 gives
        // "No2Sprite", but "rankNumber2" and "Zid2". A node added to the list needs a name of the
        // second form or its own case here.
        const std::string field = std::string(name) == "No" ? "No" + i + "Sprite" : name + i;
        setShown(findField(field), false);
    }
    // The first honour mark exists once and belongs to place 1, so it is hidden only when the list
    // has no players at all.
    if (place == 1) setShown(findField("firstHonourSp"), false);
}

void AllianceContestRnak1UI::rankButtonClick() {
    // The handler captures nothing from this tab, so it does not depend on the tab still being
    // there when the reply comes.
    requests().getTopAbattlerank([](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("error_rank_noData"));
            return;
        }
        // The array holds the dialog's arguments in order, with the fresh ranking data as the
        // third.
        SceneDialogs::open("RankDialog", nlohmann::json::array({7, 1, engine::member(envelope, "data")}));
    });
}

void AllianceContestRnak1UI::rankInfoButtonClick() {
    CommonDescDialog(getlocal("lucktoturnexplain"), getlocal("allianceContestUserRankInfo"));
}
