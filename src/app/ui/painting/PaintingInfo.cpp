/*
 * Shows the attributes of one scheme as a single text, read when the nodes are bound and not
 * refreshed afterwards. The button carries no action of its own: a tap is passed to the callback
 * the host has set.
 */
#include "app/ui/painting/PaintingInfo.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/ui/painting/PaintingData.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, PaintingInfo, std::string);
static const DevOpener devOpener{"PaintingInfo",
                                 {.arguments = {{"schemeId", DevOpener::Kind::Text}}, .sample = "1"}};

PaintingInfo::PaintingInfo(std::string schemeId)
    : BaseUi(uiPath("painting", "PaintingInfo")), schemeId_(std::move(schemeId)) {
    FLEET_HANDLERS(PaintingInfo, btnFuncClick);
}

void PaintingInfo::bindUiNode() {
    const std::vector<std::string> lines = paintingData::attributes(schemeId_);
    setStringForLabel("txtProperty",
                      lines.empty() ? getlocal("painting_noExtraAttr") : paintingData::joined(lines, " "));
}

void PaintingInfo::btnFuncClick() {
    // The check lets a tap pass quietly when no callback is set, since calling an empty
    // std::function throws.
    if (funcCallback_) funcCallback_();
}

void PaintingInfo::bindLocalString() {
    setLocalStringForButton("btnFunc", "close");
}
