#pragma once
// The contest's bet ranking: the alliances of the bracket by the bets they have drawn, most first, one
// cell each; empty slots are left out.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class AllianceContestBetRankDialog : public BaseDialog {
  public:
    explicit AllianceContestBetRankDialog(nlohmann::json reply);

    // The slots of `list` that hold an alliance, by bets drawn, most first.
    static std::vector<int> rankedSlots(const nlohmann::json& list);
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;

  private:
    nlohmann::json reply_;
    std::shared_ptr<ListView> listView_;
};
