#pragma once
// The world boss's details, shown inside a message box: the ship classes the current skill strengthens or
// weakens, the buffs bought with their totals, and the ships with a bonus against the boss, one row each.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class WorldNpcDetailUi : public BaseUi {
  public:
    struct Row {
        std::string subject;
        std::string effect;
    };

    WorldNpcDetailUi();

    // The rows for the boss record, in the order shown.
    static std::vector<Row> rowsFor(const nlohmann::json& record);

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<ListView> listView_;
};
