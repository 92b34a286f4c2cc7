#pragma once
// The part-robbing mode's composition screen: five part-kind boxes (the current one untouchable; the medal
// kind from `bigSwitchCfg.medalNeedLevel`), the kind's parts with pieces in a horizontal list, the selected
// part's assembly panel, and compose one or all of a complete set. A kind without pieces shows the
// no-piece panel. Every frame, unless the panel's animation plays, it follows the piece model (a change
// in the kind's part count rebuilds the list), keeps the selection mark on the current part and shows the
// rob-token count. The attack controller reads `selectedType` for its auto-open mark.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/battle/controller/AttackController.h"

namespace engine {
class ListView;
}
class RobPieceAssemblyUi;
class RobPieceSelectCellUi;

class RaidersOfArkDialog : public BaseDialog, public RobbingTabSource {
  public:
    static constexpr int kKinds = 5;
    static constexpr int kMedalKind = 5;
    static constexpr double kCellWidth = 120;
    static constexpr double kCellHeight = 150;

    explicit RaidersOfArkDialog(std::optional<int> tabId = std::nullopt);

    int selectedType() const override { return selectedType_; }
    void fastTick(double dt) override;

    const std::string& currentPart() const { return partId_; }
    RobPieceAssemblyUi* panel() const { return panel_.get(); }
    engine::ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;

  private:
    void selectKind(int kind);
    void tapBox(int box);
    void markBoxes();
    void buildList();
    void showPart(const std::string& partId, RobPieceSelectCellUi* cell);
    bool composeGuards() const;
    void compose(bool all);
    void ComposeButtonClick();
    void ComposeAllButtonClick();
    void illustrationButtonClick();
    void setBoxesHandler();

    int tabId_;
    int selectedType_ = 0;
    std::string partId_;
    RobPieceSelectCellUi* cell_ = nullptr;
    std::map<std::string, RobPieceSelectCellUi*> cells_;
    std::shared_ptr<RobPieceAssemblyUi> panel_;
    std::shared_ptr<engine::ListView> listView_;
};
