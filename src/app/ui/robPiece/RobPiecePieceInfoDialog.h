#pragma once
// A piece's information pop-up: the part's picture on its quality frame with the piece mark, the piece's
// name in its quality colour and a description. For a piece the player holds none of it offers cancel and
// rob, which opens the piece's rival list and closes the pop-up; otherwise close alone.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class RobPiecePieceInfoDialog : public BaseDialog {
  public:
    explicit RobPiecePieceInfoDialog(std::string pieceId);

    // True when the player holds the piece at least once.
    bool held() const;

  protected:
    void init() override;

  private:
    void cancelButtonClick() { close(); }
    void closeBtButtonClick() { close(); }
    void robButtonClick();

    std::string pieceId_;
};
