#pragma once
// The landscape robbing screen's list page: the part cells of one kind in a grid of four a row, the
// selected one framed. A tap selects a part and tells the host.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

namespace engine {
class ListView;
}
class RobPieceSelectCellUi;

class RobPieceUi : public BaseUi {
  public:
    using Select = std::function<void(const std::string& partId)>;
    static constexpr int kColumns = 4;

    explicit RobPieceUi(Select select = {});

    // Shows the kind's parts and selects the first; false when the kind has none.
    bool showKind(int kind);
    void select(const std::string& partId);
    const std::string& selected() const { return selected_; }

  protected:
    void bindUiNode() override;

  private:
    Select onSelect_;
    std::shared_ptr<engine::ListView> list_;
    std::map<std::string, RobPieceSelectCellUi*> cells_;
    std::string selected_;
};
