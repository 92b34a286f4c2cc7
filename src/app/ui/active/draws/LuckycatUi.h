#pragma once
// The lucky cat page of the activity hub: the player stakes gems up to ten times, each stake at its
// configured price, and the server returns gems for each. The returned amount shows on five digit
// positions (1 the units, rightmost, to 5, leftmost) whose digits roll for two seconds and land on the
// server's number; the two highest positions stay locked until the stakes that unlock them come up.
// The page also shows the stakes left, the next price, the VIP level staking needs, the activity's
// dates and time left, and leads to the recharge screen.
//
// Amounts of three to five digits are written right-aligned (100 to 99999); any other is named by the
// toast alone. Leaving the page stops its four timers, so a roll under way shows nothing more; the
// next page built shows that stake's result from the activity's state.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Label;
}

class LuckycatUi : public BaseUi {
  public:
    static constexpr const char* kKey = "luckycat";
    static constexpr int kPositions = 5;
    static constexpr int kStakes = 10;
    static constexpr int kFinished = kStakes + 1;
    static constexpr double kDigitScale = 1.4;
    static constexpr double kChaseSeconds = 0.01;
    static constexpr double kRollSeconds = 0.005;
    static constexpr double kLandingSeconds = 2;
    static constexpr double kLampSeconds = 0.3;
    static constexpr const char* kLitFrame = "ccs/UiImages/newactivity/newactivity_kuang.png";

    LuckycatUi();

    // The characters of a non-empty text of ASCII digits and letters; none for any other text.
    static std::vector<std::string> gsplit(const std::string& text);
    // The next stake, 1 to 11 (11: all made), from the state's `usedNum`.
    static int usedNum();
    // The price of stake `stake` (1 to 10); 0 without one.
    static double consume(int stake);

    // The digit label of position 1 to 5.
    engine::Label* digit(int position) const;
    // The digits shown, leftmost first ("00950").
    std::string digitsShown() const;
    bool rolling() const { return schenums_ != 0; }
    bool lampTimerRuns() const { return showlight_ != 0; }
    bool chaseRuns() const { return lightnums_ != 0; }

    void fastTick(double dt) override;
    void diamondButtonClick();
    void gotoChargeButtonClick();
    // Rolls the digits and lands on `amount` two seconds later.
    void showEffectByNum(long long amount);
    void showLightings();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
    void onExit() override;

  private:
    void initLoading();
    void addRuleLine(const std::string& labelField, int first, int second);
    void applyLocks();
    void writeAmount(long long amount);
    void light(int position);
    void startChase(long long amount);
    void stopTimer(engine::Scheduler::TimerId& timer);

    std::array<std::shared_ptr<engine::Label>, kPositions> diamondNum_{};
    engine::Scheduler::TimerId lightnums_ = 0;
    engine::Scheduler::TimerId schenums_ = 0;
    engine::Scheduler::TimerId schecallback_ = 0;
    engine::Scheduler::TimerId showlight_ = 0;
};
