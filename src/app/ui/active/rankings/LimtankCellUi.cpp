/*
 * Draws one ranking row from three ready-made strings and a backdrop flag. The strings are stored
 * at construction and written to the layout in `bindUiNode`, where `medalOf` decides between a
 * picture and the place text. The same class can be made by name from a JSON array, through the
 * registrar, or directly by the lists that hold it.
 */
#include "app/ui/active/rankings/LimtankCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// Made by name from [place, name, score] and an optional fifth element, `isShowLine` (the fourth, the
// callback, has no JSON form).
const engine::ClassRegistrar<BaseUi, LimtankCellUi> registrar{
    "LimtankCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Reads an argument as text and gives an empty string when the arguments are no array or
        // too short. For ["1", "Ann", "500"], `at(2)` is "500" and the backdrop flag below stays
        // false, since there is no fifth element.
        auto at = [&args](std::size_t i) {
            return args.is_array() && args.size() > i ? engine::valueText(args[i]) : std::string();
        };
        const bool line = args.is_array() && args.size() > 4 && engine::boolOr(args[4], false);
        return BaseUi::make<LimtankCellUi>(at(0), at(1), at(2), LimtankCellUi::Callback{}, line);
    }};
const DevOpener devOpener{"LimtankCellUi",
                          {.arguments = {{"place", DevOpener::Kind::Text, true},
                                         {"name", DevOpener::Kind::Text, true},
                                         {"score", DevOpener::Kind::Text, true},
                                         {"unused", DevOpener::Kind::Json, true},
                                         {"isShowLine", DevOpener::Kind::Flag, true}}}};

}  // namespace

std::string LimtankCellUi::filePath() {
    return uiPath("active", "LimtankCellUi");
}

engine::Size LimtankCellUi::staticSize() {
    return BaseUi::getStaticSize("LimtankCellUi", filePath());
}

std::string LimtankCellUi::medalOf(const std::string& place) {
    // The comparison is on exact text: "2" gives the picture ending in "No2.png", while "02" or
    // "4" gives an empty path, which callers read as no medal.
    if (place == "1" || place == "2" || place == "3") return "ccs/UiImages/commonIcon/No" + place + ".png";
    return {};
}

LimtankCellUi::LimtankCellUi(std::string place, std::string name, std::string score, Callback,
                             bool isShowLine)
    : BaseListViewCellUi(filePath()),
      place_(std::move(place)),
      name_(std::move(name)),
      score_(std::move(score)),
      isShowLine_(isShowLine) {}

// The four values never change, so the row is drawn once.
void LimtankCellUi::bindUiNode() {
    // Driven by opposite values of one flag, so the two images are never asked to show together.
    setShown(findField("bgImage"), isShowLine_);
    setShown(findField("Image_1"), !isShowLine_);
    const std::string medal = medalOf(place_);
    if (auto* sprite = field<engine::Sprite>("rankingSprite")) {
        // Visibility is set in both cases, but the texture is loaded only with a medal because the
        // path is otherwise empty.
        sprite->setVisible(!medal.empty());
        if (!medal.empty()) loadTextureForSprite(sprite, medal);
    }
    // The place text is the counterpart of the medal: it is shown and filled only when there is no
    // picture.
    setShown(findField("rankingLable"), medal.empty());
    if (medal.empty()) setStringForLabel("rankingLable", getlocal("limtankrankingnum", {place_}));
    if (auto* label = field<engine::Label>("nameLable")) label->setFontName(getFont(1));
    setStringForLabel("nameLable", name_);
    setStringForLabel("rankLable", score_);
}
