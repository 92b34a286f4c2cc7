/*
 * Fills a list cell from one expedition mode's record. setChallengeId looks the record up and
 * loads its picture at once, while fastTick writes the title and description from it again on each
 * frame. Until a record is held, fastTick leaves the labels alone and a tap does nothing. The dev
 * opener takes the same path, after turning a place in the list into a mode id.
 */
#include "app/ui/countryBattle/CountryBattleNotOpenCellUi.h"

#include <stdexcept>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, CountryBattleNotOpenCellUi);
// A mode of the expedition list at the place given, as the not-open dialog lists it.
static const DevOpener devOpener{
    "CountryBattleNotOpenCellUi",
    {.arguments = {{"place", DevOpener::Kind::Number}},
     .sample = "1",
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         const std::vector<int> modes = commonCfg::instance().expeditionList("expeditionShowCfg");
         const long long place = engine::wholeOr(listAt(args, 1), 1, "place");
         // Places count from 1, so place 1 reads modes[0]. The check has to come before the cast
         // below, where place 0 would become a huge index.
         if (place < 1 || place > static_cast<long long>(modes.size()))
             throw std::invalid_argument("the expedition list has no place " + std::to_string(place));
         auto cell = BaseUi::make<CountryBattleNotOpenCellUi>();
         cell->setChallengeId(modes[static_cast<std::size_t>(place - 1)]);
         return cell;
     }}};

CountryBattleNotOpenCellUi::CountryBattleNotOpenCellUi(std::optional<int>, Callback callback)
    : BaseListViewCellUi(uiPath("countryBattle", "CountryBattleNotOpenCellUi")),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(CountryBattleNotOpenCellUi, btnCellClick);
}

void CountryBattleNotOpenCellUi::setChallengeId(int id) {
    // The record is replaced even when the id has none. The frame update and the tap then do
    // nothing, and whatever was drawn before stays.
    mode_ = commonCfg::instance().expeditionEntry(id);
    if (mode_ && !mode_->image.empty())
        loadTextureForImage(dynamic_cast<engine::ImageView*>(findField("imageTitle")),
                            kPictureFolder + mode_->image);
}

std::string CountryBattleNotOpenCellUi::plainDescription(const std::string& text) {
    std::string plain;
    for (const auto& run : RichTextNode::parseString(text))
        plain += run.text;
    return plain;
}

void CountryBattleNotOpenCellUi::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    if (!mode_) return;
    setStringForLabel("lbTitle", getlocal("longMarch_" + mode_->name));
    setStringForLabel("lbDesc", plainDescription(getlocal("longMarch_" + mode_->name + "_desc")));
    // These parts of the layout have no use here. They are hidden only once a mode is held, since
    // the return above comes first.
    for (const char* hidden : {"flagSprite", "ndNotOpen", "lblevelNotEnough", "lbCost", "lbCount"})
        setShown(findField(hidden), false);
}

void CountryBattleNotOpenCellUi::btnCellClick() {
    if (callback_ && mode_) callback_(mode_->name);
}
