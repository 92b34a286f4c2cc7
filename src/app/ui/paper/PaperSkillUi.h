#pragma once
// The ship storage of the shipyard: one row for every ship owned, in fleet order (the lineup from
// position 8 down, then the others), in a list whose rows grow to show a ship's growth bar and skills,
// one row at a time. Rows are built as they scroll into sight and redraw themselves; the list is rebuilt
// when the fleet order changes.
//
// The lineup ships' growth hints are recomputed when the page shows, after a growth dialog opened from it
// takes a step, and whenever the ships or the lineup are refilled from a reply.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TabViewComponent.h"

class UIListView;

class PaperSkillUi : public BaseUi, public TabViewHooks {
  public:
    PaperSkillUi();

    UIListView* list() const { return list_; }
    const std::vector<std::string>& shownOrder() const { return order_; }

    void fastTick(double dt) override;
    void onTabShow() override;

  protected:
    void bindUiNode() override;

  private:
    void rebuild();
    void refreshPrompts();

    UIListView* list_ = nullptr;
    std::vector<std::string> order_;
    unsigned shipsGeneration_ = 0;
    nlohmann::json lineup_;
};
