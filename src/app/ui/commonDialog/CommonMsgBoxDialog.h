#pragma once
// The shared message box, in the pop-up frame's layout (which is its whole layout): a title, a text or a
// content node, and a row of coloured buttons. A button tap calls the callback with the button and its
// place in the list (from 1, whatever its `index`), then closes the box; the box's own close button only
// closes it. It pops in and never closes by a tap beside it.
//
// A text shows in the box's text area (value markup and colour tags as rich text); a content node is
// centred 0.4 of the box's height above its bottom, and a node taller than 0.4 of that height grows the box
// by the excess (content height + 192 for the standard box), its background, window and title following.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class Button;
}

class CommonMsgBoxDialog : public BaseDialog {
  public:
    struct Button {
        // A colour of the message-box buttons: "red", "blue", "green" or "yellow".
        std::string color = "red";
        std::string title;
        // The key of `getButtonByIndex`; the button's place in the list when none.
        std::optional<int> index;
        // The button's centre along the button bar, as a fraction of its width.
        double pos = 0.5;
    };
    using Content = std::variant<std::string, std::shared_ptr<engine::Node>>;
    using Callback = std::function<void(engine::Button& button, int place)>;

    static constexpr double kContentLift = 0.4;
    static constexpr double kGrowThreshold = 0.4;
    static constexpr int kRichFontSize = 24;
    static constexpr int kButtonTitleSize = 24;
    static constexpr engine::Size kButtonSize{153, 64};

    CommonMsgBoxDialog(std::string title, std::vector<Button> buttons, Content content,
                       Callback callback = {});

    // The item-detail box of one reward ("1_1_1101"): titled "storage_prop_information", its content the
    // reward's detail panel, one "confirm" button. Nothing while the detail panel is not registered.
    static void showRewardDetail(const std::string& rewardId);
    // The button made for the description with that `index` (or list place), or nullptr.
    engine::Button* getButtonByIndex(int index) const;

  protected:
    void init() override;

  private:
    void createButtons();
    void createContent();
    void reSize(double height);
    void buttonTapped(std::size_t place);

    std::string title_;
    std::vector<Button> described_;
    Content content_;
    Callback callback_;
    std::map<int, engine::Button*> buttons_;
    std::vector<std::weak_ptr<engine::Button>> made_;
};
