#pragma once
// Where the blueprint pieces of one ship type drop: a head with the blueprint's icon, the ship's name and
// the pieces held against the pieces a blueprint takes (following the models frame by frame), and a list
// of the blueprint's drop sources, open campaign stages first, then closed ones, normal before elite and
// by stage, then the other sources. The screen behind it stays undimmed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class CampPieceJumpDialog : public BaseDialog {
  public:
    static constexpr double kRowHeight = 100;
    // The icon's place across the head.
    static constexpr double kIconAcross = 0.16;

    explicit CampPieceJumpDialog(std::string shipType);

    // The blueprint's drop entries that are two whole numbers, in the list's order.
    static std::vector<std::string> sortedSources(const std::string& paperId);

    const std::string& pTankId() const { return pTankId_; }
    const std::string& pPaperId() const { return pPaperId_; }
    ListView* listView() const { return listView_.get(); }

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    void buildHead();
    void buildList();

    std::string pTankId_;
    std::string pPaperId_;
    std::shared_ptr<ListView> listView_;
    std::optional<double> shownPieces_;
};
