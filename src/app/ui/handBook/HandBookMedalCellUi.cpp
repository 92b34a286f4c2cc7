/*
 * Draws one medal of the catalogue and opens its detail on a tap. Binding fills the icon, name and
 * bonus from the medal tables, then either colours the name or greys the whole cell, depending on
 * the flag passed to the constructor. That flag is fixed for the life of the cell, so a change in
 * the collection shows only in a newly made cell.
 */
#include "app/ui/handBook/HandBookMedalCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/medalBookCfg.h"
#include "app/config/gameConfig/medalCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/handBook/HandBookText.h"
#include "app/ui/medal/MedalBigIconUi.h"
#include "app/ui/medal/MedalDetailDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, HandBookMedalCellUi, std::string, bool);
static const DevOpener devOpener{
    "HandBookMedalCellUi",
    {.arguments = {{"medalId", DevOpener::Kind::Text}, {"collected", DevOpener::Kind::Flag}},
     .sample = "50101,true"}};

HandBookMedalCellUi::HandBookMedalCellUi(std::string medalId, bool collected)
    : BaseListViewCellUi(uiPath("handBook", "HandBookMedalCellUi")),
      medalId_(std::move(medalId)),
      collected_(collected) {
    FLEET_HANDLERS(HandBookMedalCellUi, medalButtonClick);
}

void HandBookMedalCellUi::bindUiNode() {
    auto* icon = dynamic_cast<MedalBigIconUi*>(findField("MedalBigIconUi"));
    if (icon) icon->setMedalType(medalId_);
    // A medal without a readable quality counts as quality 1, the same default that the page uses
    // when it builds its entries.
    const long long quality =
        engine::wholeOr(engine::member(medalCfg::get(medalId_), "quality"), 1, "quality");
    const nlohmann::json& book = medalBookCfg::get(medalId_);
    setStringForLabel("medalNameLabel", getlocal("medal_name" + medalId_));
    setStringForLabel("medalAttLabel",
                      HandBookText::plainBonusText(
                          static_cast<int>(engine::wholeOr(engine::member(book, "type"), 0, "type")),
                          engine::numberOr(engine::member(book, "value"), 0)));
    auto* name = field<engine::Label>("medalNameLabel");
    auto* bonus = field<engine::Label>("medalAttLabel");
    // A collected medal is done after its name is coloured: the early return skips all the greying
    // below, and the bonus label keeps the colour it already has.
    if (collected_) {
        const engine::Color3B colour = getQualityColor(static_cast<int>(quality));
        HandBookText::setColour(name, {colour.r, colour.g, colour.b, 255});
        return;
    }
    if (icon) {
        greyOn(icon->findField("medalBGSprite"));
        greyOn(icon->findField("medalIconSprite"));
    }
    HandBookText::setColour(name, HandBookText::colour("colorGray"));
    HandBookText::setColour(bonus, HandBookText::colour("colorGray"));
}

void HandBookMedalCellUi::medalButtonClick() {
    // The dialog is created by class name from a positional argument list: the first four places
    // are left null so that the view type lands in the fifth.
    auto made = engine::ClassRegistry::instance().create<BaseUi>(
        "MedalDetailDialog",
        nlohmann::json::array({nullptr, nullptr, nullptr, nullptr, MedalDetailDialog::kTypeView}));
    // The cast gives null both when nothing was created and when the result is another class, so
    // one check covers both and the tap then only logs.
    auto detail = std::dynamic_pointer_cast<MedalDetailDialog>(made);
    if (!detail) {
        engine::log("HandBookMedalCellUi: MedalDetailDialog is not part of the client");
        return;
    }
    detail->setMedalType(medalId_);
    detail->show();
}
