#pragma once
// The science dialog: the alliance's construction in its header, a link to the explanation, and one
// `AllianceTechCellUi` a science of `Alliance::getAllianceTechKeys`, in that order. The cells follow the
// model every frame; the list is rebuilt only when an upgrade's reply says the alliance changed meanwhile.

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"

namespace engine {
class ListView;
}

class AllianceTechDialog : public BaseDialog, public AllianceRefreshTarget {
  public:
    AllianceTechDialog();

    // A new list in place of the one shown before, one cell a listed science.
    void loadListView();
    void allianceRefresh() override { loadListView(); }
    void explainButtonClick();
    void fastTick(double dt) override;

    engine::ListView* techList() const { return techList_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<engine::ListView> techList_;
};
