/*
 * Fills a two-sided result card from two match records, one for the winner and one for the loser.
 * init() runs the same showSide() for both, with the number 1 or 2 picking the nodes of that side.
 * A side without data still goes through it and ends up with blank texts and zeros, while a
 * separate label tells that there was no opponent.
 */
#include "app/ui/allianceContest/AllianceContestResultDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/AllianceContest.h"
#include "app/ui/allianceBadge/AllianceBadges.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceContestResultDialog, nlohmann::json, nlohmann::json);
static const DevOpener devOpener{
    "AllianceContestResultDialog",
    {.arguments = {{"winner", DevOpener::Kind::Json}, {"loser", DevOpener::Kind::Json}},
     .sample =
         R"({"name":"Loopback Fleet","zid":1,"aid":7001,"pic":7,"stars":64,"num":4,"win":1},{"name":"Pearl Divers","zid":5,"aid":8019,"pic":5,"stars":51,"num":4,"win":0})"}};

AllianceContestResultDialog::AllianceContestResultDialog(nlohmann::json winner, nlohmann::json loser,
                                                         std::function<void()> callback)
    : BaseDialog(uiPath("allianceContest", "AllianceContestResultDialog")),
      winner_(std::move(winner)),
      loser_(std::move(loser)),
      callback_(std::move(callback)) {}

// Both sides carry the same three captions, so the loop only changes the number at the end of the
// node name.
void AllianceContestResultDialog::bindLocalString() {
    for (const char* n : {"1", "2"}) {
        setLocalStringForLabel(std::string("Start") + n, "allianceRandUserStart");
        setLocalStringForLabel(std::string("win") + n, "allianceWinFont");
        setLocalStringForLabel(std::string("lose") + n, "allianceLoseFont");
    }
}

void AllianceContestResultDialog::init() {
    BaseDialog::init();
    // The title is set only when the dialog's frame is of this type; with another frame the card
    // goes without it.
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(frameUi()))
        frame->setTitle(getlocal("peakWar_BalanceTitle"));
    showSide(1, winner_);
    showSide(2, loser_);
    // A loser record without a name counts as a bye. In the other case the empty string clears
    // whatever text the label had.
    setStringForLabel("NoDataLable",
                      engine::member(loser_, "name").is_null() ? getlocal("allianceContest_noOpponent") : "");
    // The win and lose pictures contain lettering, so they come from the folder of the current
    // language.
    const std::string folder = "languageRes/" + getPlatLanguage() + "/";
    loadTextureForSprite(field<engine::Sprite>("WinFontSp"), folder + "Winer.png");
    loadTextureForSprite(field<engine::Sprite>("LoseFontSp"), folder + "Loser.png");
}

void AllianceContestResultDialog::showSide(int n, const nlohmann::json& side) {
    const std::string i = std::to_string(n);
    // A missing number falls back to 0, so a side without data shows "0" and not a blank.
    const auto count = [&side](const char* key) {
        return std::to_string(engine::wholeOr(engine::member(side, key), 0, key));
    };
    if (auto* name = field<engine::Label>("Name" + i)) {
        name->setFontName(getFont(1));
        name->setString(engine::valueText(engine::member(side, "name")));
    }
    const nlohmann::json& zid = engine::member(side, "zid");
    setStringForLabel("Zid" + i,
                      zid.is_null() ? "" : "(" + getlocal("rank_server", {engine::valueText(zid)}) + ")");
    if (auto* stars = field<engine::Label>("StartNum" + i)) {
        stars->setString(count("stars"));
        // The star follows the number, whose width changes with its digits. With the label at x
        // 100, 40 wide and anchored at 0.5, its right edge is 120; a star 20 wide then goes to
        // 130. Set the number's text first, or the old width is measured.
        if (auto* star = findField("startSp" + i))
            star->setPosition(stars->position().x +
                                  stars->contentSize().width * (1 - stars->anchorPoint().x) +
                                  star->contentSize().width / 2,
                              star->position().y);
    }
    setStringForLabel("winNum" + i, count("sucess"));
    setStringForLabel("loseNum" + i, count("fail"));
    const nlohmann::json& pic = engine::member(side, "pic");
    // Without a picture value, or when no badge can be made from it, the holder stays empty.
    if (auto* holder = findField("Image" + i); holder && !pic.is_null())
        if (auto badge = AllianceBadges::make(pic, true)) {
            badge->setScale(kBadgeScale);
            holder->addChild(badge);
        }
}

void AllianceContestResultDialog::closeButtonClick() {
    // The flag is set before close(), so anything that runs during the closing already sees it.
    AllianceContest::instance().setbattleEnd(true);
    close();
}
