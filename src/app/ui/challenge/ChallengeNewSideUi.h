#pragma once
// The panel of the selected stage in the gate stage list: attacks left today over the day's attacks, the
// oil an attack costs, the gold and experience a win gives with the player's military-rank bonuses for the
// normal campaign, and the stage's drops as icons (a tap opens an icon's detail box). It has no buttons:
// the list tells it the stage. The numbers follow the progress model every frame, so a fight, a reset or a
// sweep shows at once; the drop row changes only with `setChallengeId`.
//
// It also makes a one-page story overlay (the instructor with a blinking eye, a speech bubble with the
// stage's story, "continue"), which no screen shows: the list has its own two-page overlay.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class ChallengeNewSideUi : public BaseUi {
  public:
    static constexpr double kDropScale = 0.8;
    static constexpr double kDropGap = 60;
    static constexpr double kDropInset = 15;
    static constexpr double kDropRise = 10;

    ChallengeNewSideUi();

    // Shows the stage: its drops replace the row, the numbers follow from the next frame.
    void setChallengeId(const std::string& challengeId);
    void fastTick(double dt) override;
    // The one-page story of the stage, a new full-screen node.
    std::shared_ptr<engine::Node> addLeadLayer(const std::string& stageId) const;

    const std::string& challengeId() const { return challengeId_; }

  protected:
    void bindLocalString() override;

  private:
    std::string challengeId_;
};
