/*
 * Draws one member row from a JSON record that the row receives at construction and keeps. The two
 * pictures are chosen once in `init`, while `fastTick` writes the texts again every frame from the
 * same record. Nothing here replaces that record, so a changed member shows up only through a
 * newly built row. A tap hands the row's index and record to the detail dialog.
 */
#include "app/ui/alliance/AllianceMyAllianceCardCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Alliance.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "app/ui/alliance/AllianceMemberOpener.h"
#include "app/ui/alliance/AllianceUserDetailDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceMyAllianceCardCellUi, int, nlohmann::json);
static const DevOpener devOpener{"AllianceMyAllianceCardCellUi", allianceMemberOpener()};

AllianceMyAllianceCardCellUi::AllianceMyAllianceCardCellUi(int index, nlohmann::json data)
    : BaseListViewCellUi(uiPath("alliance", "AllianceMyAllianceCardCellUi")),
      index_(index),
      data_(std::move(data)) {
    FLEET_HANDLERS(AllianceMyAllianceCardCellUi, clickButtonClick);
}

void AllianceMyAllianceCardCellUi::bindLocalString() {
    setStringForLabel("fightingTitleLabel", getlocal("alliance_fighting") + ":");
    setLocalStringForLabel("contributionTitleLabel", "alliance_totalContribution");
}

void AllianceMyAllianceCardCellUi::init() {
    BaseListViewCellUi::init();
    AllianceBadgeArt::showPicture(field("memberImage"),
                                  Player::instance().getIcon(engine::member(data_, "pic"), true));
    AllianceBadgeArt::showPicture(field("mililevelImg"),
                                  getMilitaryRankIconByKey(engine::member(data_, "mililevel")));
    setShown(field("onlineLabel"), false);
}

void AllianceMyAllianceCardCellUi::fastTick(double) {
    const auto text = [this](const char* key) { return engine::valueText(engine::member(data_, key)); };
    setStringForLabel("memberNameLabel", text("name"));
    // `getAlliancePo` may have no name for the rank; the label is then emptied.
    setStringForLabel("memberPositionTitleLabel",
                      Alliance::getAlliancePo(engine::member(data_, "po")).value_or(""));
    setStringForLabel("fightingNumLabel", text("warpoint"));
    setStringForLabel("memberLevelLabel", text("level"));
    setStringForLabel("contributionNumLabel", text("tctv"));
    // The day number completes the text key: `day` 1 reads "alliance_constructionDay_1". A record
    // without a usable `day` leaves the bare prefix as the key.
    const std::optional<long long> day = engine::wholeOf(engine::member(data_, "day"), "day");
    setStringForLabel("contributionDescLabel",
                      getlocal("alliance_constructionDay_" + (day ? std::to_string(*day) : std::string())));
    // `day` is optional, and an empty optional is not equal to 0, so a missing day takes the white
    // colour. Without a loaded configuration the label keeps the colour it has.
    if (auto* label = field<engine::Label>("contributionDescLabel"); label && commonCfg::isLoaded())
        if (auto colour = commonCfg::instance().colour(day == 0 ? "colorYellow" : "colorWhite"))
            label->setColor({colour->r, colour->g, colour->b});
    // Rank 2 is the leader. A record with a missing or non-numeric `po` also compares unequal to 2
    // and hides the badge.
    if (engine::numberOf(engine::member(data_, "po")) != 2.0)
        setShown(findField("REDPOINT_ALLIANCE_IMPEACH"), false);
}

void AllianceMyAllianceCardCellUi::clickButtonClick() {
    BaseUi::make<AllianceUserDetailDialog>(index_, data_)->show();
}
