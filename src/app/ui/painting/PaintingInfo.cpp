#include "app/ui/painting/PaintingInfo.h"

#include <nlohmann/json.hpp>

#include "app/dev/DevOpener.h"
#include "app/ui/painting/PaintingData.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, PaintingInfo, std::string);
static const DevOpener devOpener{"PaintingInfo",
                                 {.arguments = {{"schemeId", DevOpener::Kind::Text}}, .sample = "1"}};

PaintingInfo::PaintingInfo(std::string schemeId)
    : BaseUi(uiPath("painting", "PaintingInfo")), schemeId_(std::move(schemeId)) {
    setHandler("btnFuncClick", &PaintingInfo::btnFuncClick);
}

void PaintingInfo::bindUiNode() {
    const std::vector<std::string> lines = paintingData::attributes(schemeId_);
    if (!lines.empty()) setStringForLabel("txtProperty", paintingData::joined(lines, " "));
}

void PaintingInfo::btnFuncClick() {
    if (funcCallback_) funcCallback_();
}
