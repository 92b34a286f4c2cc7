#pragma once
// The gate view of the normal campaign in the editions whose platform row does not set
// `isNewChallengeUi` to 1: the gate's stages as spots on a route over a sea map, each with its stars,
// arrows between them, and the one-time chests that the stage table gives. The selected spot glows and
// shows the day's attacks left; the stage panel on the right (`ChallengeSideUi`) carries attack, reset
// and sweeps; the header shows oil and sweeps left.
//
// Spots after the next stage to play are hidden with the arrows into them. After a win that opened the
// next stage of the gate, the dialog plays the new-stage animation when it is next on screen (the arrow
// fades in, then the spot shows and glows; the chest of the stage just cleared turns ready). A win that
// opens the next gate has the attack controller close the dialog by its class name, which the stage
// panel, the controller and the tutorial use to find it.
//
// Spots are the route's children with tags 100 + i, chests 300 + i (spot i and chest i belong to stage i).

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/core/Geometry.h"

class ChallengePath;
class ChallengeSideUi;

class ChallengeBigChallengeDialog : public BaseDialog {
  public:
    static constexpr int STAR_TAG = 11;
    static constexpr int kSpotTagBase = 100;
    static constexpr int kChestTagBase = 300;
    static constexpr int kSpotButtonTag = 98;
    static constexpr int kGlowTag = 10;
    static constexpr int kLeftLabelTag = 12;
    static constexpr int kChestButtonTag = 99;
    static constexpr double kSlide = 500;
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kFadeSeconds = 1;
    static constexpr double kBadgeGap = 55;

    enum ChestState { Locked = 1, Ready = 2, Collected = 3 };

    // `chapter` from 1, `gate` the gate over the whole campaign.
    ChallengeBigChallengeDialog(int chapter, int gate);

    void onEnter() override;
    void fastTick(double dt) override;

    // Glow, particles and attacks-left label of a spot on or off.
    void setBreath(engine::Node& spot, bool on);
    // Shows the full stars of the stage's spot up to its star count; never hides one.
    void setSpotStar(const std::string& stageId);
    // The next stage to play becomes the selection; within the gate its arrow fades in, then its spot.
    void playAnimation();
    std::shared_ptr<engine::Node> getSpot(const std::string& stageId);
    std::shared_ptr<engine::Node> getChest(const std::string& stageId, int state);
    // The one-page hint of the stage; its touch runs this dialog's battle step.
    std::shared_ptr<engine::Node> addLeadLayer(const std::string& stageId);
    // Reset or attack the selected stage.
    void battleClick();

    void spotClick(const std::string& stageId);
    // Hides the chest and claims it; a refused claim shows it again, claimable.
    void chestClick(const std::string& stageId);
    void homeButtonClick();
    // The stage panel's attack, sweep and multi-sweep with the hint on this dialog; no control of this
    // layout calls them.
    void battleButtonClick();
    void sweepButtonClick();
    void sweepFiveButtonClick();

    int chapter() const { return chapter_; }
    int index() const { return index_; }
    int challengeNum() const { return challengeNum_; }
    const std::string& challengeId() const { return challengeId_; }
    ChallengePath* challengePath() const { return challengePath_.get(); }
    ChallengeSideUi* sideUi() const;
    // The stage's spot or chest on the route, by its place in the gate; nullptr when not drawn.
    engine::Node* spotAt(int place) const;
    engine::Node* chestAt(int place) const;
    // The id of stage `place` of this gate.
    std::string stageIdAt(int place) const;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void buildRoute();
    void chooseStage();
    void addBadges();
    void giveStageToPanel();
    static int placeOf(const std::string& stageId);

    int chapter_;
    int index_;
    int challengeNum_ = 0;
    std::string challengeId_;
    std::shared_ptr<ChallengePath> challengePath_;
    engine::Vec2 sideHome_;
};
