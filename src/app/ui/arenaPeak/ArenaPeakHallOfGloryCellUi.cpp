/*
 * Fills one row from the winner's entry, then moves the name so that it begins where the server
 * text ends, however wide that text is.
 */
#include "app/ui/arenaPeak/ArenaPeakHallOfGloryCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ArenaPeakHallOfGloryCellUi, nlohmann::json);
static const DevOpener devOpener{"ArenaPeakHallOfGloryCellUi",
                                 {.arguments = {{"entry", DevOpener::Kind::Json}},
                                  .sample = R"({"version":12,"pic":5,"zid":3,"name":"Tidebreaker"})"}};

ArenaPeakHallOfGloryCellUi::ArenaPeakHallOfGloryCellUi(nlohmann::json entry)
    : BaseListViewCellUi(uiPath("arenaPeak", "ArenaPeakHallOfGloryCellUi")), entry_(std::move(entry)) {}

void ArenaPeakHallOfGloryCellUi::bindUiNode() {
    setStringForLabel("label1", getlocal("arenaPeak_GolryTip1", {engine::member(entry_, "version")}));
    setStringForLabel("label2", getlocal("arenaPeak_GolryTip2", {engine::member(entry_, "zid")}));
    setStringForLabel("label3", engine::textOr(engine::member(entry_, "name")));
    auto* server = field<engine::Label>("label2");
    auto* name = field<engine::Label>("label3");
    // This has to follow the label texts, since the server label's width depends on its string.
    // Its right edge is position less anchor offset plus width: at x 100 with offset 0 and width
    // 80 it ends at 180. A name with an anchor offset of 30 is then placed at x 210, so that its
    // own left edge meets 180.
    if (server && name) {
        const double right =
            server->position().x - server->anchorPointInPoints().x + server->contentSize().width;
        name->setPosition({right + name->anchorPointInPoints().x, name->position().y});
    }
    if (auto* icon = field("spriteIcon"))
        icon->showPicture(Player::instance().getIcon(engine::member(entry_, "pic")));
}
