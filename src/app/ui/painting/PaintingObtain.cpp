/*
 * Fills a dialog with one scheme's picture, frame, name and ship when it initialises, then waits
 * for a tap to close. The scheme id is the sole input, and its quality picks both the frame and
 * the colour of the name.
 */
#include "app/ui/painting/PaintingObtain.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Painting.h"
#include "app/ui/painting/PaintingData.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, PaintingObtain, std::string);
static const DevOpener devOpener{"PaintingObtain",
                                 {.arguments = {{"schemeId", DevOpener::Kind::Text}}, .sample = "1"}};

PaintingObtain::PaintingObtain(std::string schemeId)
    : BaseDialog(uiPath("painting", "PaintingObtain")), schemeId_(std::move(schemeId)) {}

void PaintingObtain::init() {
    BaseDialog::init();
    const int quality = paintingData::quality(schemeId_);
    loadTextureForSprite(field<engine::Sprite>("spPaintBg"), paintingData::obtainFrame(quality));
    loadTextureForSprite(field<engine::Sprite>("spPainting"), Painting::getPaintingPicById(schemeId_).first);
    setStringForLabel("txtName", paintingData::name(schemeId_));
    if (auto* name = field<engine::Label>("txtName")) {
        // The quality colour has three channels and the text colour four; 255 makes the name fully
        // opaque.
        const engine::Color3B colour = getQualityColor(quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    setStringForLabel("txtShipName", "(" + paintingData::shipName(schemeId_) + ")");
    // The cast gives null both for a missing node and for one that is no widget, and then no
    // listener is added.
    if (auto* panel = dynamic_cast<engine::Widget*>(findField("dialogPanel"))) {
        panel->addTouchEventListener(guarded([this](engine::Widget&, engine::TouchEventType type) {
            // Closes when the finger lifts, not on the press, so the earlier events of the same
            // touch are ignored.
            if (type == engine::TouchEventType::Ended) close();
        }));
    }
}

void PaintingObtain::bindLocalString() {
    setLocalStringForLabel("txtGetTip", "congratulates_get");
    setLocalStringForLabel("txtTouchAny", "painting_tapToClose");
}
