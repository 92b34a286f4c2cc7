#pragma once
// The full-screen dialog frame: a dark 640 x 960 box, side shades, the background picture and a title bar
// at the top edge. It can show an optional clipped picture (`setBgImage`, the animated sea of some
// screens) or a node of the caller's (`setBgImgPanel`) behind the dialog's content.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"

class CommonDialogFrame1Ui : public CommonDialogFrameBaseNoFullScreenUi {
  public:
    CommonDialogFrame1Ui() : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrame1Ui")) {}

    // With a colour, the title label takes it first and keeps it for later titles.
    void setTitle(const std::string& text, std::optional<engine::Color3B> colour = {});
    void setBackGroundVisible(bool visible);
    // Shows `imgBg` with the picture, clipped to `size` from the clip window's lower-left corner (the box's
    // size when none is given).
    void setBgImage(const std::string& picture, std::optional<engine::Size> size = {});
    // Shows `bgImgPanel` holding `node` in place of its placeholder; later nodes are drawn over earlier.
    void setBgImgPanel(std::shared_ptr<engine::Node> node);

  protected:
    void init() override;
};
