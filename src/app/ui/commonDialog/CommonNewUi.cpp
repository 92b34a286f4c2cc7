/*
 * Gives the frame its title, background switch and close button; the click handler only runs the
 * owner's callback and does not remove the frame.
 */
#include "app/ui/commonDialog/CommonNewUi.h"

#include "app/dev/DevTitledFrame.h"

REGISTER_CLASS(BaseUi, CommonNewUi);
static const DevOpener devOpener{"CommonNewUi", devTitledFrame<CommonNewUi>()};

CommonNewUi::CommonNewUi() : BaseUi(uiPath("commonDialog", "CommonNewUi")) {
    FLEET_HANDLERS(CommonNewUi, closeButtonClick);
}

void CommonNewUi::bindUiNode() {
    // The background picture is not in this list, so its visibility is left to
    // setBackGroundVisible.
    for (const char* name :
         {"mainButton", "worldBossBg", "worldBossWaveBg", "PanelCommonBg2", "PanelCommonBg"})
        if (auto* node = field(name)) node->setVisible(false);
}

void CommonNewUi::setTitle(const std::string& text) {
    setStringForLabel("dialogTitleLabel", text);
}

void CommonNewUi::setBackGroundVisible(bool visible) {
    if (auto* picture = field("bgImage")) picture->setVisible(visible);
}

void CommonNewUi::closeButtonClick() {
    if (callback_) callback_();
}
