#pragma once
// The rivals from whom one piece can be robbed, fetched on opening and again with the change button, and
// the rob count, followed every frame. A row's rob stores the target with the attack controller and starts
// the fight; its ten-times rob shows the server's result in the reward dialog's robbing mode, whose repeat
// robs ten times again. Back from a fight that won the piece, the list clears the controller's close flag
// and closes, so the player lands on the composition screen beneath. Rows without `uid` are skipped.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

namespace engine {
class ListView;
}

class RobPieceRivalDialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "itemcells";

    explicit RobPieceRivalDialog(std::string pieceId);

    void fastTick(double dt) override;
    const std::string& pieceId() const { return pieceId_; }
    const FieldPath::Cells& itemCells() const { return cells_; }

  protected:
    void init() override;

  private:
    void fetch();
    void showRivals(const nlohmann::json& list);
    void rob(const nlohmann::json& auid, int robType);
    void robTen(const nlohmann::json& auid);
    void changeRivalButtonClick();

    std::string pieceId_;
    std::shared_ptr<engine::ListView> listView_;
    FieldPath::Cells cells_;
};
