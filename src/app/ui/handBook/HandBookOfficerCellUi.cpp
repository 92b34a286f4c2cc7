/*
 * Draws one officer of the catalogue and answers taps on it. Binding runs initLoading, which sets
 * the texts and textures and then hands over to grayOff or grayOn for the colours. A tap asks the
 * class registry for the detail dialog by name and afterwards runs the optional callback. The cell
 * can be made directly, as the officer page does, or by name through the registrar.
 */
#include "app/ui/handBook/HandBookOfficerCellUi.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/officerBookCfg.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/Officer.h"
#include "app/ui/handBook/HandBookText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// By name from (officer id, collected): only the value true counts as collected.
const engine::ClassRegistrar<BaseUi, HandBookOfficerCellUi> registrar{
    "HandBookOfficerCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // The officer id is at index 1 and the flag at index 2, so listAt counts from 1 here. An
        // empty id is refused before any cell is made.
        const std::string id = engine::valueText(listAt(args, 1));
        if (id.empty()) throw std::invalid_argument("it takes [officer id, collected]");
        return BaseUi::make<HandBookOfficerCellUi>(id, listAt(args, 2) == true);
    }};
const DevOpener devOpener{
    "HandBookOfficerCellUi",
    {.arguments = {{"officerId", DevOpener::Kind::Text}, {"collected", DevOpener::Kind::Flag, true}},
     .sample = "1001,true"}};

// Both grayOn and grayOff walk this one list, so each sprite that one greys is restored by the
// other. A sprite added to the cell must be named here to follow the collected state.
constexpr const char* kSprites[] = {"spriteBg", "spriteIcon", "earofriceSprite", "officerBorder"};

}  // namespace

HandBookOfficerCellUi::HandBookOfficerCellUi(std::string officerId, bool collected,
                                             std::function<void()> callback)
    : BaseListViewCellUi(filePath()),
      officerId_(std::move(officerId)),
      collected_(collected),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(HandBookOfficerCellUi, uiButtonClick);
}

std::string HandBookOfficerCellUi::filePath() {
    return uiPath("handBook", "HandBookOfficerCellUi");
}

void HandBookOfficerCellUi::bindUiNode() {
    initLoading();
}

void HandBookOfficerCellUi::initLoading() {
    const nlohmann::json& book = officerBookCfg::get(officerId_);
    // Without a whole-number effect type there is no bonus to name, so the label is emptied; a
    // missing effect value still shows, as 0.
    const auto type = engine::wholeOf(engine::member(book, "effectType"), "effectType");
    setStringForLabel("labelAttr",
                      type ? HandBookText::bonusText(static_cast<int>(*type),
                                                     engine::numberOr(engine::member(book, "effectValue"), 0))
                           : "");
    setStringForLabel("labelName", getlocal("officer_name_" + officerId_));
    loadTextureForSprite(field<engine::Sprite>("spriteIcon"), Officer::getOfficerIconById(officerId_));
    loadTextureForSprite(field<engine::Sprite>("officerBorder"), Officer::getOfficerBorder(officerId_));
    loadTextureForSprite(field<engine::Sprite>("spriteBg"), Officer::getOfficerScene(officerId_));
    // The flag given at construction picks the look. Calling grayOn or grayOff directly changes
    // the look alone and leaves collected() as it was.
    if (collected_)
        grayOff();
    else
        grayOn();
}

void HandBookOfficerCellUi::grayOff() {
    for (const char* name : kSprites)
        greyOff(field(name));
    // The name takes its quality's colour, with quality 1 for an officer that has none, while the
    // bonus turns white. Both labels are set, because grayOn may have greyed them before.
    const long long quality =
        engine::wholeOr(engine::member(officerCfg::get(officerId_), "quality"), 1, "quality");
    HandBookText::setColour(field<engine::Label>("labelName"), HandBookText::qualityColour(quality));
    HandBookText::setColour(field<engine::Label>("labelAttr"), HandBookText::colour("colorWhite"));
}

void HandBookOfficerCellUi::grayOn() {
    for (const char* name : kSprites)
        greyOn(field(name));
    const engine::Color4B grey = HandBookText::colour("colorGray");
    HandBookText::setColour(field<engine::Label>("labelName"), grey);
    HandBookText::setColour(field<engine::Label>("labelAttr"), grey);
}

void HandBookOfficerCellUi::uiButtonClick() {
    // The argument types are spelled out so that the literals arrive as two ints and an empty
    // function; the braces alone would have no type to deduce.
    auto made =
        engine::ClassRegistry::instance().createWith<BaseUi, std::string, int, int, std::function<void()>>(
            "OfficerDetailedDialog", officerId_, 1, 0, {});
    if (auto detail = std::dynamic_pointer_cast<BaseDialog>(made))
        detail->show();
    else
        engine::log("HandBookOfficerCellUi: no detail for officer", officerId_);
    // Runs even when no dialog could be made. The check is needed because calling an empty
    // std::function throws, and the officer page makes its cells without a callback.
    if (callback_) callback_();
}
