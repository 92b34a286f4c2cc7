#pragma once
// The notice that the camp battle is over: the player's own result and the final place of the player's
// camp as the server reports them (`activeReward` of the camp map, fetched again when the notice opens),
// or a plain line that the event has ended when the server reports none. Every way out (its button, a tap
// beside it, the back key) closes every open dialog, which takes the player off the camp map.
//
// A map reply that fails or is dropped leaves both lines empty; the button still closes everything.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ContestOverDialog : public BaseDialog {
  public:
    // `activeReward` holds at least these values: ?, own result 1, own result 2, the camp's place.
    static constexpr std::size_t kResultValues = 4;

    ContestOverDialog();

    void gotoButtonClick();
    void close() override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void showResult();
    void addLine(const std::string& where, const std::string& text);
};
