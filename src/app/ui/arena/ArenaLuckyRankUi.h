#pragma once
// The lucky-rank board's two lists, built lazily as they scroll into view and in the record's order: the
// holders (rank, name, gems) over the left cell area and the lucky ranks (rank, gems) over the right one.
// Neither list shows a message when it is empty.

#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/ui/BaseUi.h"

class ListView;

class ArenaLuckyRankUi : public BaseUi {
  public:
    ArenaLuckyRankUi();
    ~ArenaLuckyRankUi() override;

    void celladd(const nlohmann::json& record);
    ListView* leftList() const { return left_.get(); }
    ListView* rightList() const { return right_.get(); }

  protected:
    void bindLocalString() override;

  private:
    nlohmann::json record_;
    std::shared_ptr<ListView> left_;
    std::shared_ptr<ListView> right_;
};
