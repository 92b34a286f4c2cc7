#pragma once
// The announcement dialog: the announcements kept in Notice, each title in gold over its text, in a
// scrolling area of `showPanel`; only `okButton` closes it. The titles and texts are the server's and show
// as typed, markup included.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class ScrollView;
}

class AfficheDialog : public BaseDialog {
  public:
    static constexpr int kTitleFontSize = 26;
    static constexpr int kTextFontSize = 22;

    AfficheDialog();

    // The marked text of the announcements in `data` ({"list": [{"title", "content"}]}).
    static std::string markedText(const nlohmann::json& data);

    void okButtonClick();

  protected:
    explicit AfficheDialog(std::string layout);
    void init() override;
    void bindLocalString() override;

  private:
    void showNotices();

    std::shared_ptr<engine::ScrollView> scroll_;
};

// The picture form of the "jp" edition for announcements of the second kind: the same content on a
// picture plate, and a go button that opens the notice page.
class AfficheDialogJp2 : public AfficheDialog {
  public:
    AfficheDialogJp2();

    void jumpButtonClick();

  protected:
    // The words of its buttons are in their pictures.
    void bindLocalString() override;
};
