#pragma once
// The sailing list: the bar of the next renewal, the refresh price and the button, the tasks of the model
// in task-id order (each row built as it scrolls into view) and the dispatches left today. It asks for the
// task list when it opens and once more at each renewal moment that passes while it is shown; the list is
// rebuilt after every successful sailing command, its own or the detail's. The bar is redrawn every
// second, a label only when its text changes.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class SailingDialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "taskCells";

    SailingDialog();

    // Empties the list and lists the model's tasks again.
    void loadList();
    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& taskCells() const { return taskCells_; }

    void tick(double dt) override;

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void drawBar();
    void fetchTasks();
    void btnRefreshClick();
    void refresh();
    void openTask(const std::string& taskId);
    void claimTask(const std::string& taskId);

    std::shared_ptr<ListView> listView_;
    FieldPath::Cells taskCells_;
    // The renewal moment counted down to, and the last one for which the list was asked again.
    long long nextRenewal_ = 0;
    long long renewalAsked_ = 0;
};
