#pragma once
// The ship selection: a framed list of the player's ships that stand on no line-up position, in the fleet
// order, each row built as it scrolls into view, then one row that leads to the guide for getting more
// ships. The chosen ship's instance id goes to the opener's callback; the opener's request closes the
// dialog when it succeeds. The list is rebuilt whenever the ship model's fleet order changes.
//
// The tutorial reaches the rows as `tankCells` (from 1, each once it is built) and their `selectButton`.
// While the compulsory guide runs, or its step 18 is pending, the list stops taking touches 0.2 s after
// the dialog is made, so that the guide's tap on a row still counts; in step 18 the guide's ship type
// comes first.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class CampTankSelectDialog : public BaseDialog {
  public:
    using Callback = std::function<void(const std::string& shipInstanceId)>;
    static constexpr const char* kCellsField = "tankCells";
    static constexpr double kPinDelay = 0.2;
    // The guide step that puts its ship type first.
    static constexpr int kChangeShipStep = 18;

    explicit CampTankSelectDialog(Callback callback);

    // Runs the opener's callback; the dialog stays open.
    void onTankSelected(const std::string& shipInstanceId);
    // Empties the rows and the list and lists the ships again.
    void loadListView();

    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& tankCells() const { return tankCells_; }

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    void storeCell(int index, const std::shared_ptr<engine::Node>& cell);
    void pinForGuide();

    Callback callback_;
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells tankCells_;
    // The fleet order the list was built from; none until the first frame, which builds it once more.
    std::optional<unsigned> shownGeneration_;
};
