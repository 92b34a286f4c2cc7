#pragma once
// The landscape part-robbing screen: the five part-kind tabs (the medal kind from its level) with their
// compose badges, the kind's parts (`RobPieceUi`) or the no-piece panel, the selected part's assembly
// scaled into its area with the number of full sets held, compose (with the composition screen's guards)
// or, while a piece is missing, a jump to the rivals of the first missing piece. The protection line counts
// the protection's end down and offers the protection item; the token box counts tokens and the time until
// they are full and offers the token item; the report reads the robbing log, its badge lit while the log
// grew since it was last opened in this run. No screen opens it.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class RobPieceAssemblyUi;
class RobPieceUi;

class RobPieceDialog : public BaseDialog {
  public:
    static constexpr double kAssemblyWidth = 400;
    static constexpr double kAssemblyHeight = 320;
    static constexpr double kBlockWidth = 530;
    // The fight-log dialog's type for robbing rows.
    static constexpr int kRobLogType = 9;

    RobPieceDialog();

    void fastTick(double dt) override;

    int selectedType() const { return selectedType_; }
    const std::string& currentPart() const { return partId_; }
    // Full sets of the current part's pieces held.
    long long composeNum() const;
    // The first piece of the current part that the player lacks; empty when none.
    std::string firstMissingPiece() const;

  protected:
    void init() override;

  private:
    void selectKind(int kind);
    void showPart(const std::string& partId);
    void compose();
    void jump();
    void report();
    void partInfo();

    int selectedType_ = 0;
    std::string partId_;
    std::shared_ptr<RobPieceUi> page_;
    std::shared_ptr<RobPieceAssemblyUi> panel_;
};
