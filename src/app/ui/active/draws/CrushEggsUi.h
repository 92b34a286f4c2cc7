#pragma once
// The egg-smashing page of the activity hub ("moneytree"): the golden egg smashed once (free while free
// smashes are left), ten or fifty times for gems; the server grants the rewards and the points, which
// unlock milestone rewards. While a smash is under way a layer swallows every tap on the page: the request,
// the egg cracking (GE01 to GE09, 0.15 s a frame), then the broken egg with its light looping and the reward
// popup, whose close lifts the layer. A refused or unanswered smash lifts it too.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class FrameAnimation;
namespace engine {
class Sprite;
class Widget;
}  // namespace engine

class CrushEggsUi : public BaseUi {
  public:
    static constexpr const char* kKey = "moneytree";
    static constexpr int kFree = 0;
    static constexpr int kCrackFrames = 9;
    static constexpr double kCrackFrameSeconds = 0.15;
    static constexpr int kLightFrames = 8;
    static constexpr double kLightFrameSeconds = 1.0 / 6;
    static constexpr double kEggScale = 1.5;

    CrushEggsUi();
    ~CrushEggsUi() override;

    // `type`: 0 free, 1 one paid smash, 2 ten, 3 fifty.
    void setCrushEggs(int type);

    bool blocked() const { return waitLayer_ != nullptr; }
    bool cracking() const { return cracking_; }
    engine::Sprite* baseEgg() const { return pBaseEggSprite_.get(); }
    const FrameAnimation* lightDriver() const { return diceAnim_.get(); }
    void fastTick(double dt) override;
    void onExit() override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void setHeaderPosition();
    void crack(std::string rewards);
    void endStep();
    void removeWaitLayer();
    void activity1ButtonClick();
    void activity2ButtonClick();
    void activity3ButtonClick();
    void activity4ButtonClick();
    void activity5ButtonClick();
    void chargeButtonClick();

    std::string pActiveKey_ = kKey;
    double pFreeNum_ = -1;
    std::vector<double> pPriceArr_;
    std::shared_ptr<engine::Sprite> pBaseEggSprite_;
    std::shared_ptr<engine::Widget> waitLayer_;
    std::unique_ptr<FrameAnimation> diceAnim_;
    bool cracking_ = false;
    // The rewards of the smash being cracked, shown even when the page leaves before the crack ends.
    std::string pendingRewards_;
};
