#pragma once
// A milestone page: the steps of an activity's configuration, each asking for a count the server keeps
// (ships of a quality, trainings of a kind, fight points, captured cities), with the activity header, the
// page's description and a way to where the count grows. Four pages, one per activity, share the layout's
// parts and the sequence; what differs between them is one row of `members()`. No entry point opens the
// ship-collection, training and victorious-general pages; the development driver does.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/active/milestones/ThresholdPageUi.h"

class MilestonePageUi : public ThresholdPageUi {
  public:
    // What becomes of the description line once the header is placed.
    enum class Description {
        AsPlaced,   // as the header put it
        AsLaidOut,  // anchored as the layout has it
        Raised,     // anchored a quarter above its middle
        Rich,       // hidden behind a marked text of "train_desc" in a box below its position
    };

    struct Member {
        std::string className;
        std::string key;
        // The configuration's steps, by their path of fields.
        std::vector<std::string> stepsField;
        // The layout whose size the list's rows take.
        std::string rowLayout;
        std::function<std::shared_ptr<BaseUi>(const std::string& key, RowCallback back)> makeRow;
        // The page's own label texts, by label, and the charge button's title and way.
        std::vector<std::pair<std::string, std::string>> texts;
        std::string chargeTitle;
        std::function<void()> charge;
        // A page without an end: its list is built once and no frame touches it.
        bool endless;
        Description description;
        // The third header line: "chargenumtitle" and "chargenum" on "titleBg3".
        bool thirdRow;
        // A label showing a field of the activity's state each frame; none when empty.
        std::string countLabel;
        std::string countField;
        // The page's own set-up once its header is placed; none for most.
        std::function<void(MilestonePageUi& page)> dressUp;
    };

    static const std::vector<Member>& members();
    static const Member* memberOf(const std::string& className);

    const Member& member() const { return member_; }
    void fastTick(double dt) override;

    void chargeButtonClick();
    void handbookButtonClick();

  protected:
    explicit MilestonePageUi(const std::string& className);

    void bindUiNode() override;
    void bindLocalString() override;
    const nlohmann::json& thresholds() const override;
    engine::Size rowSize() const override;
    std::shared_ptr<BaseUi> makeRow(const std::string& key, RowCallback back) const override;
    void placeHeader() override;

  private:
    void placeDescription(engine::Vec2 laidOutAnchor);

    const Member& member_;
};

// The ship collection: a permanent activity whose steps, from the client's own table, ask for a number of
// ships of one quality. Ways to the shop and to the catalogue.
class TankCollectUi : public MilestonePageUi {
  public:
    TankCollectUi() : MilestonePageUi("TankCollectUi") {}
};

// The training: steps asking for a number of trainings of one kind during the activity. A way to the
// fleet screen.
class TrainUi : public MilestonePageUi {
  public:
    TrainUi() : MilestonePageUi("TrainUi") {}
};

// The victorious general: activity points for each won and lost fight, the points per fight as a third
// header line and the player's points. A way to the country battle.
class VicgeneralUi : public MilestonePageUi {
  public:
    VicgeneralUi() : MilestonePageUi("VicgeneralUi") {}
};

// The city attack: cities captured in the country battle during the window, the count so far as a third
// header line. A way to the country battle behind its gate.
class AttackcityUi : public MilestonePageUi {
  public:
    AttackcityUi() : MilestonePageUi("AttackcityUi") {}
};
