#pragma once
// One step of a milestone list: its text, its rewards in quarters of the reward panel and the claim button
// in one of three states each frame (not reached, claimable, claimed), the state coming from the
// activity's progress against the step's threshold and the activity's `hadget`. A row keeps no state of
// its own; while the activity's state or the step is absent it leaves everything as it stands. Four rows,
// one per activity, share the sequence; what differs between them is one row of `members()`.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/net/SocketService.h"

class GameRequests;

class MilestoneCellUi : public BaseListViewCellUi {
  public:
    // What a row's claim calls back with its key, at once, without waiting for the reply.
    using Callback = std::function<void(const std::string& key)>;

    struct Member {
        std::string className;
        // The activity's key, of its state and of its configuration.
        std::string key;
        // The configuration's steps, by their path of fields.
        std::vector<std::string> stepsField;
        // The count that reaches the step.
        std::function<double(const MilestoneCellUi& row)> progress;
        // The step's fields of the count it needs and of its rewards.
        std::string neededField;
        std::string rewardsField;
        std::function<void(GameRequests&, const std::string& key, engine::ReplyCallback)> request;
        // Whether a waiting tutorial step goes on after a claim.
        bool leadsOn;
        // The row's text once at creation and each frame; none where the row has no such text.
        std::function<void(MilestoneCellUi& row)> initTexts;
        std::function<void(MilestoneCellUi& row)> refreshTexts;
    };

    static constexpr double kIconsLeft = 20;
    static constexpr double kIconsTop = 10;
    static constexpr int kIconsInPanel = 4;

    static const std::vector<Member>& members();
    static const Member* memberOf(const std::string& className);

    const std::string& key() const { return key_; }
    activityPage::MarkState markState() const;
    void fastTick(double dt) override;

    const nlohmann::json& state() const;
    const nlohmann::json& step() const;
    double needed() const;

  protected:
    MilestoneCellUi(const std::string& className, std::string key, Callback callback = {});

    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void getButtonClick();
    std::string rewards() const;

    const Member& member_;
    std::string key_;
    Callback callback_;
};

// A number of ships of one quality, as the server counts them.
class TankCollectCellUi : public MilestoneCellUi {
  public:
    explicit TankCollectCellUi(std::string key) : MilestoneCellUi("TankCollectCellUi", std::move(key)) {}
};

// A number of trainings of one kind done during the activity.
class TrainCellUi : public MilestoneCellUi {
  public:
    explicit TrainCellUi(std::string key) : MilestoneCellUi("TrainCellUi", std::move(key)) {}
};

// A number of activity points from won and lost fights.
class VicgeneralCellUi : public MilestoneCellUi {
  public:
    explicit VicgeneralCellUi(std::string key) : MilestoneCellUi("VicgeneralCellUi", std::move(key)) {}
};

// A number of cities captured in the country battle during the window; the first threshold counts its
// own counter, `jnum`, instead.
class AttackcityCellUi : public MilestoneCellUi {
  public:
    explicit AttackcityCellUi(std::string key, Callback callback = {})
        : MilestoneCellUi("AttackcityCellUi", std::move(key), std::move(callback)) {}
};
