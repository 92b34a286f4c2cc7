#pragma once
// One row of the compose list, for one blueprint. In its build form the player holds the blueprint: the
// row shows how many, and its button opens the blueprint's window (`PaperRewardUi`), where the ship is
// built or the blueprint broken up. In its piece form the row shows the pieces held against the pieces
// one blueprint takes, with the compose button while they are enough and the red "not enough" otherwise;
// a compose that succeeds opens the window of the new blueprint.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class PaperComposeCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 172;
    static constexpr int kBuild = 1;
    static constexpr int kPieces = 2;

    PaperComposeCellUi(std::string paperId, int form);

    const std::string& paperId() const { return paperId_; }
    int form() const { return form_; }
    // The pieces held reach the blueprint's `pieceCount`.
    static bool isReady(const std::string& paperId);

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void composeButtonClick();

    std::string paperId_;
    int form_;
};
