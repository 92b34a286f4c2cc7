#pragma once
// The shared message box: a title, a text or a node of content, and a row of coloured buttons, in the
// pop-up frame's layout (which is its whole layout). A button tap calls the callback with the button and
// its place in the list (from 1), then closes the box; the box's own close button only closes it. It
// pops in and never closes by a tap beside it.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class CommonMsgBoxDialog : public BaseDialog {
  public:
    struct Button {
        std::string color = "red";
        std::string title;
        int index = 0;
        // The button's place along the button bar, as a fraction of its width.
        double pos = 0.5;
    };
    using Content = std::variant<std::string, std::shared_ptr<engine::Node>>;
    using Callback = std::function<void(const Button& button, int place)>;

    CommonMsgBoxDialog(std::string title, std::vector<Button> buttons, Content content, Callback callback);

    std::string className() const override { return "CommonMsgBoxDialog"; }
    // The button made for the place (from 1), or nullptr.
    engine::Widget* buttonAt(int place) const;

  protected:
    void init() override;

  private:
    void buttonTapped(std::size_t place);

    std::string title_;
    std::vector<Button> buttons_;
    Content content_;
    Callback callback_;
    std::vector<engine::Widget*> made_;
};
