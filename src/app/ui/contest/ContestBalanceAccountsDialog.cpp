/*
 * Fills a closing summary of the peak war from the player and the stored map info, sending no
 * request of its own. `init` leads to `initLoading`, which writes zeros and hides the panel, and
 * then to `updateShowInfo`, which puts in the real figures, the player's camp and the standings
 * before the panel is shown again. Values that are missing leave the zeros or the layout's
 * pictures in place. The way out is `close`, which here clears every dialog and not just this one.
 */
#include "app/ui/contest/ContestBalanceAccountsDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/ServerBattle.h"
#include "app/network/GameRequests.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/contest/ContestTexts.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ContestBalanceAccountsDialog, std::optional<nlohmann::json>);
// The peak-war map first, as the card reads it.
static const DevOpener devOpener{
    "ContestBalanceAccountsDialog",
    {.arguments = {{"rankingId", DevOpener::Kind::Number, true}},
     .request = [](const nlohmann::json&, DevOpener::Ready ready) {
         GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
     }}};

namespace {

constexpr int kPlaces = 3;
constexpr int kFigureLines = 6;
const char* const kFigures[] = {"a", "k", "d", "r", "n"};

// Gives nothing for a value that is no whole number or lies outside 1 to 3, so callers can use the
// answer as a place in a table of camps.
std::optional<long long> campOf(const nlohmann::json& value) {
    const auto camp = engine::wholeOf(value);
    if (!camp || *camp < 1 || *camp > kPlaces) return std::nullopt;
    return camp;
}

// The root of the player's own part of the map info; both the camp and the figures are read below
// it.
const nlohmann::json& myinfo() {
    return engine::member(ServerBattle::instance().getMapInfo(), "myinfo");
}

}  // namespace

// The ranking is kept as text, whether it came as a number or a string. A missing, null or empty
// one becomes "0", which `initLoading` reads as having no ranking.
ContestBalanceAccountsDialog::ContestBalanceAccountsDialog(std::optional<nlohmann::json> rankingId)
    : BaseDialog(uiPath("contest", "ContestBalanceAccountsDialog")),
      pRankingId_(rankingId && !rankingId->is_null() ? engine::valueText(*rankingId) : "0") {
    if (pRankingId_.empty()) pRankingId_ = "0";
    FLEET_HANDLERS(ContestBalanceAccountsDialog, backMainButtonClick);
}

std::optional<std::string> ContestBalanceAccountsDialog::rankBackground(long long camp) {
    static const char* const pictures[] = {"Red.jpg", "Blue.jpg", "Yellow.jpg"};
    if (camp < 1 || camp > kPlaces) return std::nullopt;
    // Camps count from 1 and the table from 0, so camp 3 takes the third picture, "Yellow.jpg".
    return std::string("ccs/UiImages/contest/") + pictures[camp - 1];
}

void ContestBalanceAccountsDialog::bindLocalString() {
    setLocalStringForLabel("labelInfoNote1", "peakWar_BalanceRewardNote1");
    setLocalStringForLabel("labelInfoNote2", "peakWar_BalanceRewardNote2");
    // Only the first two places have a share to show, so the third label is emptied.
    const nlohmann::json& shares = globalCountryMapActiveCfg::get("countryrewards");
    setStringForLabel("labelNo1", getlocal("peakWar_BalanceRewardContent",
                                           {ContestTexts::percentOf(engine::member(shares, "1"))}));
    setStringForLabel("labelNo2", getlocal("peakWar_BalanceRewardContent",
                                           {ContestTexts::percentOf(engine::member(shares, "2"))}));
    setStringForLabel("labelNo3", "");
    setLocalStringForButton("backMainButton", "peakWar_BalanceBackBtn");
}

void ContestBalanceAccountsDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(findField("commonDialogFrame3Ui")))
        frame->setTitle(getlocal("peakWar_BalanceTitle"));
    initLoading();
}

void ContestBalanceAccountsDialog::initLoading() {
    for (int line = 1; line <= kFigureLines; ++line) {
        const std::string n = std::to_string(line);
        setStringForLabel("labelInfo" + n, getlocal("peakWar_BalanceInfo" + n, {0}));
    }
    setStringForLabel("labelInfo7", getlocal("peakWar_BalanceInfo7"));
    setShown(findField("dialogPanel"), false);
    // A ranking that is 0 or can't be read as a number hides both reward notes.
    if (engine::numberOrTextOf(nlohmann::json(pRankingId_)).value_or(0) == 0) {
        setShown(findField("labelInfoNote1"), false);
        setShown(findField("labelInfoNote2"), false);
    }
    updateShowInfo();
}

void ContestBalanceAccountsDialog::updateShowInfo() {
    const Player& player = Player::instance();
    if (auto* name = field<engine::Label>("labelName")) name->setFontName(getFont(1));
    setStringForLabel("labelName", player.nickname());
    loadTextureForSprite(field<engine::Sprite>("spriteHeadIcon"), player.getIcon());
    showCamp();
    const auto vip = engine::wholeOf(player.get("vip"));
    // A level that is missing or negative has no picture to load, so the sprite keeps its own;
    // level 3 loads "v3.png".
    if (vip && *vip >= 0)
        loadTextureForSprite(field<engine::Sprite>("spriteVIP"),
                             "ccs/UiImages/signIn/v" + std::to_string(*vip) + ".png");
    const nlohmann::json& active = engine::member(engine::member(myinfo(), "info"), "active");
    // Without this object the six lines keep the zeros from `initLoading`, the ranking line among
    // them.
    if (active.is_object()) {
        for (int line = 1; line < kFigureLines; ++line) {
            const nlohmann::json& figure = engine::member(active, kFigures[line - 1]);
            setStringForLabel("labelInfo" + std::to_string(line),
                              getlocal("peakWar_BalanceInfo" + std::to_string(line),
                                       {figure.is_null() ? "0" : engine::valueText(figure)}));
        }
        setStringForLabel("labelInfo6", getlocal("peakWar_BalanceInfo6", {pRankingId_}));
    }
    showStandings();
    setShown(findField("dialogPanel"), true);
}

// Lays out caption, icon and camp name as one row, each placed from the one before, so the steps
// can't be reordered. Without a valid camp the name is emptied and the icon is left as it was.
void ContestBalanceAccountsDialog::showCamp() {
    const auto camp = campOf(engine::member(myinfo(), "country"));
    if (!camp) {
        setStringForLabel("labelInfoCamp7", "");
        return;
    }
    setStringForLabel("labelInfoCamp7", getlocal("Country_" + std::to_string(*camp) + "_name"));
    auto* name = field<engine::Label>("labelInfoCamp7");
    if (name) {
        const engine::Color3B colour = countryBattleLook::nameColour(*camp);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    auto* icon = field<engine::Sprite>("spriteCampIcon7");
    auto* caption = field<engine::Label>("labelInfo7");
    if (!icon) return;
    // Loaded before the row is placed, since the name's position uses the icon's width.
    loadTextureForSprite(icon, Player::instance().getCampIcon(*camp));
    if (!caption) return;
    // The right edge of the caption, for whatever anchor and scale the layout gives it: at x 100,
    // 80 wide, anchored at 0.5 and unscaled, it ends at 140.
    const double captionEnd = caption->position().x + caption->contentSize().width *
                                                          (1 - caption->anchorPoint().x) * caption->scaleX();
    icon->setPosition({captionEnd + kCampGap, icon->position().y});
    // Half the icon's scaled width is added because its position is taken as its centre: an icon
    // at 190 and 40 wide, with a gap of 10, puts the name at 220.
    if (name)
        name->setPosition({icon->position().x + icon->contentSize().width * icon->scaleX() / 2 + kCampGap,
                           name->position().y});
}

void ContestBalanceAccountsDialog::showStandings() {
    const nlohmann::json& standings = engine::member(ServerBattle::instance().getMapInfo(), "lastactive");
    for (int place = 1; place <= kPlaces; ++place) {
        // A place without a valid camp is skipped and keeps the pictures of the layout, while the
        // places after it are still filled.
        const auto camp = campOf(listAt(listAt(standings, place), 3));
        if (!camp) continue;
        const std::string n = std::to_string(place);
        // `campOf` has already limited the camp to 1 to 3, the range for which `rankBackground`
        // has a picture, so the dereference always finds a value.
        loadTextureForSprite(field<engine::Sprite>("spriteRanking" + n), *rankBackground(*camp));
        loadTextureForSprite(field<engine::Sprite>("spriteIcon" + n), Player::instance().getCampIcon(*camp));
    }
}

void ContestBalanceAccountsDialog::backMainButtonClick() {
    close();
}

// Replaces the closing of a single dialog, so the button and other callers of `close` all end with
// every dialog gone.
void ContestBalanceAccountsDialog::close() {
    SceneDialogs::closeAllDialog();
}
