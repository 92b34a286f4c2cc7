/*
 * Fills one applicant's row and turns its two buttons into controller calls. The constructor moves
 * the record into `data_`, and the applicant's details are read only from that copy, so the row
 * does not depend on the list that made it. Captions and pictures are set once in
 * `bindLocalString`, the three texts on each tick. Both buttons name the applicant to the
 * controller by the record's `uid`.
 */
#include "app/ui/alliance/AllianceCheckCardCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Alliance.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceCheckCardCellUi, int, nlohmann::json);
static const DevOpener devOpener{
    "AllianceCheckCardCellUi",
    {.arguments = {{"index", DevOpener::Kind::Number}, {"applicant", DevOpener::Kind::Json}},
     .sample = R"(1,{"uid":100101,"name":"Fresh Mast","pic":2,"mililevel":2,"level":28,"warpoint":12400})",
     .request = [](const nlohmann::json&, DevOpener::Ready ready) {
         GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
     }}};

AllianceCheckCardCellUi::AllianceCheckCardCellUi(int index, nlohmann::json data)
    : BaseListViewCellUi(uiPath("alliance", "AllianceCheckCardCellUi")),
      index_(index),
      data_(std::move(data)) {
    FLEET_HANDLERS(AllianceCheckCardCellUi, refuseButtonClick, passButtonClick);
}

void AllianceCheckCardCellUi::bindLocalString() {
    setStringForLabel("fightingTitleLabel", getlocal("alliance_fighting") + ":");
    setLocalStringForButton("refuseButton", "alliance_check_refuse");
    setLocalStringForButton("passButton", "alliance_check_agree");
    AllianceBadgeArt::showPicture(field("memberImage"),
                                  Player::instance().getIcon(engine::member(data_, "pic"), true));
    AllianceBadgeArt::showPicture(field("mililevelImg"),
                                  getMilitaryRankIconByKey(engine::member(data_, "mililevel")));
}

// `data_` does not change after construction, so each tick writes the same texts.
void AllianceCheckCardCellUi::fastTick(double) {
    setStringForLabel("memberNameLabel", engine::valueText(engine::member(data_, "name")));
    setStringForLabel("fightingNumLabel", engine::valueText(engine::member(data_, "warpoint")));
    setStringForLabel("memberLevelLabel", engine::valueText(engine::member(data_, "level")));
}

void AllianceCheckCardCellUi::refuseButtonClick() {
    // The empty second argument means the row adds no follow-up of its own; it does not remove
    // itself either.
    AllianceController::instance().resuseAlliance(engine::member(data_, "uid"), {});
}

void AllianceCheckCardCellUi::passButtonClick() {
    const nlohmann::json& me = Alliance::instance().getAlianceMe();
    // Missing counts both read as 0, and 0 >= 0 counts as full, so nothing is sent while the model
    // has no member limit. With a limit of 50, 49 members pass and 50 stop.
    if (engine::numberOr(engine::member(me, "mn"), 0) >= engine::numberOr(engine::member(me, "maxmn"), 0)) {
        CommonDialogTool::tips(getlocal("alliance_apply_limit_num"));
        return;
    }
    AllianceController::instance().agreeAlliance(engine::member(data_, "uid"), {});
}
