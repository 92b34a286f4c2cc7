#pragma once
// The damage ranking of one alliance boss: the members who attacked it, by damage (equal damage by the
// lower uid first), the player's own line below the list ("norank" when the player is not in it) and the
// attack slots left on the boss. It shows the boss info its opener holds and sends nothing.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class AllianceRankDialog : public BaseDialog {
  public:
    static constexpr double kRowWidth = 570;
    static constexpr double kRowHeight = 65;

    AllianceRankDialog(int index, nlohmann::json bossInfo);

    // The uids of a `rank` map by damage, highest first.
    static std::vector<std::string> rankOrder(const nlohmann::json& rank);

    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    int index_;
    nlohmann::json bossInfo_;
    std::shared_ptr<ListView> listView_;
};
