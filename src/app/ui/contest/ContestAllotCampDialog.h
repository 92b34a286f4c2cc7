#pragma once
// The notice that tells the player which of the three camps the server put them in for the cross-server
// peak war, with the three camps' colours in its text. The war controller shows it when a map reply says
// the server has just allotted a camp, above what that reply opened. Its only action is to close it.
// Without a camp in the peak war's own info it names none ("—--").

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ContestAllotCampDialog : public BaseDialog {
  public:
    static constexpr int kFontSize = 26;
    static constexpr double kTextX = 18;
    static constexpr double kTextLift = 10;

    ContestAllotCampDialog();

    void okButtonClick();
    // The notice's marked text.
    static std::string noticeText();

  protected:
    void init() override;
    void bindLocalString() override;
};
