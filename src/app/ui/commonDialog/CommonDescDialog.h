#pragma once
// A one-call description box: a title and a text wrapped to 440 at 28 points in a `CommonMsgBoxDialog`
// without buttons, which grows when the text is taller than its content line. Constructing it shows the
// box; it is no dialog itself and its `show` does nothing.

#include <memory>
#include <string>

class CommonMsgBoxDialog;

class CommonDescDialog {
  public:
    static constexpr double kTextWidth = 440;
    static constexpr int kFontSize = 28;

    CommonDescDialog(const std::string& title, const std::string& text);
    // The description box, not yet shown.
    static std::shared_ptr<CommonMsgBoxDialog> makeBox(const std::string& title, const std::string& text);

    void show() {}
};
