#pragma once
// What the ship-collection, training and victorious-general rows share: one step of a milestone list with
// its text, its rewards in quarters of the reward panel and the claim button in one of three states each
// frame (not reached, claimable, claimed), the state coming from the activity's progress against the
// step's threshold and the activity's `hadget`. A row keeps no state of its own; while the activity's
// state or the step is absent it leaves everything as it stands.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/net/SocketService.h"

class MilestoneCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kIconsLeft = 20;
    static constexpr double kIconsTop = 10;
    static constexpr int kIconsInPanel = 4;

    const std::string& key() const { return key_; }
    activityPage::MarkState markState() const;
    void fastTick(double dt) override;

  protected:
    MilestoneCellUi(std::string filePath, std::string key);

    void bindUiNode() override;
    void bindLocalString() override;

    virtual const nlohmann::json& state() const = 0;
    virtual const nlohmann::json& step() const = 0;
    // The count that reaches the step and the one it needs.
    virtual double progress() const = 0;
    virtual double needed() const = 0;
    virtual std::string rewards() const = 0;
    virtual void send(engine::ReplyCallback done) = 0;
    // Whether a waiting tutorial step goes on after a claim.
    virtual bool leadsOn() const = 0;
    // The row's text once at creation and each frame.
    virtual void initTexts() {}
    virtual void refreshTexts() {}

  private:
    void getButtonClick();

    std::string key_;
};
