#pragma once
// The first tab of the own-alliance dialog: the alliance's badge, name, level, members, construction and
// notice, kept up to date every frame from the Alliance model; the alliance log as one rich-text row an
// entry; the ranking button; leaving; and the buttons to management, donation, the boss, the shop, the
// battle, science and the contest, each gated by the player's rank or a server switch at the tap (the
// boss, battle and contest buttons hide at construction when their switch is -1).
//
// From construction until it leaves the scene with its dialog the tab is registered among the showing
// panels, also while another tab hides it, so that the model, the controller and the donation dialog
// reload its log (`loadListView`). The badge's glow is chosen once, at construction.

#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/ui/BaseUi.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"

namespace engine {
class ListView;
}

class AllianceMyAllianceCardUi : public BaseUi, public AllianceRefreshTarget {
  public:
    static constexpr int kLogFontSize = 24;

    AllianceMyAllianceCardUi();

    // Empties the log list and fills it again from the model's log.
    void loadListView();
    void allianceRefresh() override { loadListView(); }
    void fastTick(double dt) override;
    engine::ListView* logList() const { return pLogListView_.get(); }

    void leaveButtonClick();
    void manageButtonClick();
    void donateButtonClick();
    void bossButtonClick();
    void shopButtonClick();
    void attactButtonClick();
    void technologyButtonClick();
    void attackContestButtonClick();
    void rankButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void addGlow();
    void sendLeave(const std::weak_ptr<BaseUi>& box);

    std::shared_ptr<engine::ListView> pLogListView_;
    nlohmann::json shownNotice_;
};
