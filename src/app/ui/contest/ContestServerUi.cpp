/*
 * Builds the peak-war panel from data already held in the models and config tables, then keeps
 * only its time-dependent parts current. bindLocalString draws the texts, standings, bracket and
 * best players in one pass, while fastTick switches the two views and refreshes the schedule, the
 * go button and the countdown. ShowType_ links the two halves: the toggle button changes it and
 * the next fastTick shows the matching view. The bracket's level is fixed at construction. The
 * panel holds its host as a plain pointer, because the go button has to take the host down along
 * with the panel.
 */
#include "app/ui/contest/ContestServerUi.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/ServerBattle.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/contest/ContestStandings.h"
#include "app/ui/contest/ContestTexts.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

static const engine::ClassRegistrar<BaseUi, ContestServerUi> registrar{"ContestServerUi",
                                                                       &ContestServerUi::create};
// In the plain host dialog, after the peak-war map that the panel reads.
static const DevOpener devOpener{
    "ContestServerUi",
    {.request =
         [](const nlohmann::json&, DevOpener::Ready ready) {
             GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
         },
     .make = DevOpener::heldByHost([](BaseUi& owner) { return ContestServerUi::create(owner); }),
     .host = DevHost::Dialog}};

namespace {

constexpr int kPeakWar = 2;
constexpr int kPlaces = 3;
constexpr int kRankBoardType = 6;
constexpr int kNoDataFontSize = 32;
constexpr double kArtScale = 0.5;
constexpr int kArtFontSize = 40;

// A `lastglv` of 0 counts as no placing, just like a missing or non-whole value, so the player's
// current level is used instead.
long long placingLevel() {
    const auto last = engine::wholeOf(engine::member(ServerBattle::instance().getCountryInfo(), "lastglv"));
    if (last && *last != 0) return *last;
    return Player::instance().level();
}

// Turns absent start times into an empty list, which ContestTexts::peakSchedule accepts and shows
// as its no-time text, so callers need no check of their own.
std::vector<double> starts() {
    return CountryBattleUtil::getActiveStart(kPeakWar).value_or(std::vector<double>{});
}

}  // namespace

// The level is read once here and not again, so showBracket uses this value even if the player's
// level changes while the panel is open.
ContestServerUi::ContestServerUi(BaseUi& host)
    : BaseUi(uiPath("contest", "ContestServerUi")), userLevel_(placingLevel()), fatherobj_(&host) {
    FLEET_HANDLERS(ContestServerUi, millitaryShopButtonClick, rankInfoButtonClick, rankButtonClick,
                   gotoButtonClick);
}

std::shared_ptr<ContestServerUi> ContestServerUi::create(BaseUi& host) {
    auto panel = BaseUi::make<ContestServerUi>(host);
    panel->ShowType_ = 1;
    return panel;
}

void ContestServerUi::bindLocalString() {
    // The label starts hidden and has to exist before showBestPlayers runs further down, since
    // that call decides whether it is shown. The left panel owns it as a child and noDataLable_
    // only observes it.
    if (engine::Node* left = findField("leftPanel")) {
        auto noData = engine::Label::create(getlocal("alliancebossnillab"), getFont(), kNoDataFontSize);
        noData->setName("noDataLable");
        noData->setAnchorPoint({0.5, 0.5});
        noData->setPosition({left->contentSize().width / 2, left->contentSize().height / 2});
        noData->setVisible(false);
        left->addChild(noData);
        noDataLable_ = noData;
    }
    setLocalStringForLabel("lastLable", "lastLable_font");
    showStandings();
    setStringForLabel("rankInfoLable", ContestTexts::campRewardLine());
    showBracket();
    showBestPlayers();
    setLocalStringForButton("millitaryShopButton", "ServerRankButtonFont");
    setLocalStringForButton("rankButton", "worldNpc_RewardLook");
    setLocalStringForButton("gotoButton", "gotoMenu");
    setLocalStringForButton("rankInfoButton", "rankInfoButtonFont");
    setStringForLabel(
        "taskInfoLable",
        ContestTexts::peakPrize(
            "serverBuffFont",
            getlocal("countryMap_" + engine::valueText(globalCountryMapActiveCfg::get("mapid")))));
    setStringForLabel("openLable", ContestTexts::peakSchedule(starts()));
}

// Fills one column per camp, not per place: the position in the list gives the rank and the
// entry's third value picks the column. With [500, 7, 3] in first position, column 3 shows rank 1,
// 7 nodes and score 500.
void ContestServerUi::showStandings() {
    const nlohmann::json& standings = ServerBattle::instance().getLastActive();
    if (!standings.is_array() || standings.empty()) {
        for (int column = 1; column <= kPlaces; ++column) {
            const std::string n = std::to_string(column);
            setStringForLabel("CcountryNumber" + n, ContestStandings::kNoPlace);
            setStringForLabel("CrankNumber" + n, ContestStandings::kNoPlace);
            setStringForLabel("CresNumber" + n, ContestStandings::kNoScore);
        }
        return;
    }
    for (int place = 1; place <= kPlaces; ++place) {
        const nlohmann::json& entry = listAt(standings, place);
        const auto camp = engine::wholeOf(listAt(entry, 3));
        // The camp id becomes part of the label names, so an id outside 1 to 3 is skipped and its
        // column keeps what it showed. The other entries are still drawn.
        if (!camp || *camp < 1 || *camp > kPlaces) continue;
        const std::string n = std::to_string(*camp);
        setStringForLabel("CcountryNumber" + n, getlocal("countryNumber_font", {listAt(entry, 2)}));
        setStringForLabel("CrankNumber" + n, getlocal("rankNumber_font", {place}));
        setStringForLabel("CresNumber" + n, getlocal("ServerResRankFont", {listAt(entry, 1)}));
    }
}

// Writes the bracket's title and level range. When no bracket matches the level, the lookup gives
// no object and both ends read 0. Without the anchor node neither the title nor the range is set.
void ContestServerUi::showBracket() {
    const nlohmann::json& bracket = globalCountryMapActiveCfg::bracketOf(userLevel_);
    const auto end = [&bracket](const char* key) {
        return bracket.is_object() ? engine::valueText(engine::member(bracket, key)) : std::string("0");
    };
    engine::Node* anchor = findField("pos1Node");
    if (!anchor) return;
    const std::string font = "languageRes/" + getPlatLanguage() + "/arttext.fnt";
    // Editions that ship no art font set the title in their own font.
    const bool bitmap = engine::FileUtils::instance().isFileExist(font);
    auto title =
        engine::Label::create(getlocal("ServerFirstLableFont"), bitmap ? font : getFont(), kArtFontSize);
    title->setName("bracketTitle");
    title->setAnchorPoint({0.5, 0.5});
    title->setScale(kArtScale);
    anchor->addChild(title);
    setStringForLabel("ServerFirstLable",
                      getlocal("ServerFirstLevelLableFont", {end("levelDown"), end("levelUp")}));
    // The title is centred on the anchor and drawn at half scale, so a quarter of its unscaled
    // width is half of its drawn width. A title 200 wide is drawn 100 wide and the range is placed
    // 50 to the right of the anchor, at the title's edge. A change to kArtScale needs this divisor
    // changed too.
    if (auto* range = field("ServerFirstLable"))
        range->setPosition({anchor->position().x + title->contentSize().width / 4, range->position().y});
}

void ContestServerUi::hidePlace(int place) {
    const std::string n = std::to_string(place);
    for (const std::string& name : {"rankNumber" + n, "countryNumber" + n, "UserSp" + n, "No" + n + "Sprite"})
        setShown(findField(name), false);
}

// Draws the three best players, or the no-data label with every place hidden when the list is
// absent or empty. Values 1 and 2 of a row go into the name line, value 3 selects the portrait and
// value 5 is the score.
void ContestServerUi::showBestPlayers() {
    const nlohmann::json& rows = ServerBattle::instance().getlastrank();
    const bool none = !rows.is_array() || rows.empty();
    setShown(noDataLable(), none);
    if (none) {
        for (int place = 1; place <= kPlaces; ++place)
            hidePlace(place);
        setShown(findField("firstHonourSp"), false);
        return;
    }
    for (int place = 1; place <= kPlaces; ++place) {
        const nlohmann::json& row = listAt(rows, place);
        const nlohmann::json& portrait = listAt(row, 3);
        const nlohmann::json& score = listAt(row, 5);
        // A place is drawn whole or not at all: if one needed value is missing, its labels and
        // pictures are hidden together. This also covers a list shorter than three rows.
        if (!row.is_array() || listAt(row, 1).is_null() || listAt(row, 2).is_null() || portrait.is_null() ||
            score.is_null()) {
            hidePlace(place);
            continue;
        }
        const std::string n = std::to_string(place);
        if (auto* line = field<engine::Label>("rankNumber" + n)) line->setFontName(getFont(1));
        setStringForLabel("rankNumber" + n,
                          getlocal("ServerUserRankNameFont", {listAt(row, 1), listAt(row, 2)}));
        setStringForLabel("countryNumber" + n, getlocal("ServerUserRankResFont", {score}));
        loadTextureForSprite(field<engine::Sprite>("UserSp" + n), Player::instance().getIcon(portrait, true));
    }
}

// Applies the current view on each call, but sets the schedule and countdown labels only when
// their text has changed.
void ContestServerUi::fastTick(double) {
    setShown(findField("leftPanel"), ShowType_ == 1);
    setShown(findField("Left2Panel"), ShowType_ == 2);
    const std::string schedule = ContestTexts::peakSchedule(starts());
    if (onValueChange("schedule", schedule)) setStringForLabel("openLable", schedule);
    const auto open = CountryBattleController::instance().getActiveOfOpenTime(kPeakWar);
    // A next time of exactly 0 means the war is running. An absent time does not compare equal to
    // 0, so it counts as not running and falls through to the no-time text below.
    const bool running = open.next == 0.0;
    if (auto* go = field<engine::Button>("gotoButton")) {
        go->setEnabled(running);
        go->setBright(running);
    }
    // While waiting, the countdown is the next start minus the server time: a start at 10060 with
    // the server at 10000 formats 60 seconds.
    const std::string countdown = running ? getlocal("countryBattleActiveStart")
                                  : open.next
                                      ? formatSecond(*open.next - static_cast<double>(base().serverTime))
                                      : std::string(ContestTexts::kNoTime);
    if (onValueChange("countdown", countdown)) setStringForLabel("timeOutLable", countdown);
}

// Only the view number and the button's caption change here; the panels themselves are switched by
// the next fastTick.
void ContestServerUi::millitaryShopButtonClick() {
    ShowType_ = ShowType_ == 1 ? 2 : 1;
    setLocalStringForButton("millitaryShopButton",
                            ShowType_ == 2 ? "UperRankButtonFont" : "ServerRankButtonFont");
}

// Requests the ranking anew on each press and opens the dialog only for an accepted reply. The
// callback captures nothing from the panel, so it does not depend on the panel still being there
// when the reply arrives.
void ContestServerUi::rankInfoButtonClick() {
    requests().getlastrank([](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("error_rank_noData"));
            return;
        }
        SceneDialogs::open(
            "RankDialog", nlohmann::json::array({kRankBoardType, nullptr, engine::member(envelope, "data")}));
    });
}

void ContestServerUi::rankButtonClick() {
    SceneDialogs::open("ContestServerResDialog");
}

// The map request goes out before the host is closed, and its callback captures nothing because it
// runs after this panel has gone. With the battle dialog already open, the request is skipped and
// only the host is closed. Closing has to stay the last step, since no member may be used after
// it.
void ContestServerUi::gotoButtonClick() {
    if (!BaseDialog::getDialogForName("CountryBattleDialog"))
        CountryBattleController::instance().getMapInfo(
            kPeakWar, [] { SceneDialogs::open("CountryBattleDialog", nlohmann::json::array({kPeakWar})); });
    // The host goes, and this panel with it, before the map's reply.
    if (auto* dialog = dynamic_cast<BaseDialog*>(fatherobj_))
        dialog->close();
    else
        fatherobj_->removeFromParent();
}
