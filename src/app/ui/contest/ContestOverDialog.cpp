/*
 * Shows the outcome of the camp battle in two lines. bindLocalString clears both lines and
 * requests the map; the reply leads to showResult, which reads the result from the CountryBattle
 * model, so it must not run before the model is filled. addLine then lays rich text where the
 * plain labels stand.
 */
#include "app/ui/contest/ContestOverDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/CountryBattle.h"
#include "app/network/GameRequests.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ContestOverDialog);
// The war models first, as the war map holds them when its bar opens the notice.
static const DevOpener devOpener{
    "ContestOverDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
    }}};

ContestOverDialog::ContestOverDialog() : BaseDialog(uiPath("contest", "ContestOverDialog")) {
    FLEET_HANDLERS(ContestOverDialog, gotoButtonClick);
}

void ContestOverDialog::bindLocalString() {
    // Both labels are cleared before the request, so no layout text shows while the reply is
    // pending, and the clearing cannot wipe a line that showResult has written.
    setStringForLabel("descLable1", "");
    setStringForLabel("descLable2", "");
    setLocalStringForButton("gotoButton", "update_yes");
    CountryBattleController::instance().getMapInfo(1, guarded([this] { showResult(); }));
}

void ContestOverDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(findField("commonDialogFrame3Ui"))) {
        frame->setTitle(getlocal("building_countryBattle"));
        // The notice has no close bar: the frame's own close button would lie under the body, unreachable.
        setShown(frame->findField("closeButton"), false);
    }
}

void ContestOverDialog::showResult() {
    const nlohmann::json& result = engine::member(CountryBattle::instance().getMapInfo(), "activeReward");
    // The size check must come first, because the code below reads indexes 1 to 3 directly.
    if (!result.is_array() || result.size() < kResultValues) {
        setLocalStringForLabel("descLable2", "worldNpc_ActivityEnd");
        return;
    }
    // The values go into rich text, so they are escaped to keep characters in them from being read
    // as markup.
    const auto escaped = [&result](std::size_t index) {
        return escapeRichText(engine::valueText(result[index]));
    };
    addLine("descLable1", getlocal("rewardSelf", {escaped(1), escaped(2)}));
    // Only places 2 and 3 take "rewardCountry". Place 1 takes "rewardCountry2", and so does a
    // value that is not a whole number.
    const auto place = engine::wholeOf(result[3], "activeReward place");
    addLine("descLable2",
            getlocal(place == 2 || place == 3 ? "rewardCountry" : "rewardCountry2", {escaped(3)}));
}

// Uses the empty label as a template: the rich line copies its font size and position, wraps in
// the width of the label's parent and becomes its sibling, named for example "descLable1Rich".
// Each call adds a line and removes none, so call it once per label.
void ContestOverDialog::addLine(const std::string& where, const std::string& text) {
    auto* label = field<engine::Label>(where);
    if (!label || !label->parent()) return;
    RichTextNode::Style style;
    style.fontSize = label->fontSize();
    style.align = engine::TextAlignH::Center;
    style.shadow = true;
    auto line = RichTextNode::create(label->parent()->contentSize().width, text, style);
    line->setName(where + "Rich");
    line->setAnchorPoint({0.5, 0.5});
    line->setPosition(label->position());
    label->parent()->addChild(line);
}

// Goes through close so that the button does the same as the other ways out.
void ContestOverDialog::gotoButtonClick() {
    close();
}

void ContestOverDialog::close() {
    SceneDialogs::closeAllDialog();
}
