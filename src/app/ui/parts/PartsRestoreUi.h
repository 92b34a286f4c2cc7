#pragma once
// The restore page of the inventory: the unworn parts that were improved (above level 1 or refit 0), each
// with its restore button and gem price; the type choice keeps one part type. A restore shows what the
// part gives back and asks first; without the gems it only toasts.

#include "app/ui/parts/PartsListPage.h"

class PartsRestoreUi : public PartsListPage {
  public:
    PartsRestoreUi();

    void restore(const std::string& partId);

  protected:
    const std::vector<std::string>& candidates() const override;
    PartsCellUi::Callbacks callbacks() override;
};
