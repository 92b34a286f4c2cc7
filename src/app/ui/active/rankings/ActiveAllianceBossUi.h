#pragma once
// The alliance-boss page: the alliances ranked by the damage their members dealt to the alliance boss
// during the window (asked for once, as the page is built), the activity header, the way to the player's
// alliance and the rank rewards.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"

class ListView;

class ActiveAllianceBossUi : public BaseUi {
  public:
    static constexpr const char* kKey = "allianceboss";

    ActiveAllianceBossUi();
    ListView* listView() const { return listView_.get(); }

    void fastTick(double dt) override;
    void chargeButtonClick();
    void handbookButtonClick();
    // The rows of an accepted ranking reply's `data`.
    void showRanking(const nlohmann::json& data);

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<ListView> listView_;
};
