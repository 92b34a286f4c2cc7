#pragma once
// The compose page of the officer hub: one row for each officer kind held in pieces but not owned,
// composable ones first, then higher quality, then by id. The list is made again whenever that set
// changes (a compose takes its row away); the compose badge is the model's.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class OfficerComposeUi : public BaseUi {
  public:
    OfficerComposeUi();

    ListView* list() const { return list_; }
    const std::vector<std::string>& shownIds() const { return shown_; }

  protected:
    void bindUiNode() override;
    void fastTick(double dt) override;

  private:
    void rebuild();

    ListView* list_ = nullptr;
    std::vector<std::string> shown_;
};
