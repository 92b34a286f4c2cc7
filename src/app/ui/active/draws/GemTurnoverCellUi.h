#pragma once
// One day card of the gem turnover. Cards of earlier days lie face up (a day never turned shows 0), today's
// card lies face up once its number came, later ones face down. Today's face-down card burns and glows; a
// tap on it asks the server to turn it and turns it at once: two quarter turns of 0.3 s with the faces
// swapped between, then a roll of random digits 1 to 9 every 0.05 s that ends past 1.5 s once the day's
// number has come (or the day moved on). The face then shows the number and a toast its worth in gems.
// A refused or unanswered turn stops the roll and lays the card face down again, ready for a new tap.

#include <functional>
#include <memory>
#include <optional>

#include "app/core/ui/BaseUi.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Label;
}

class GemTurnoverCellUi : public BaseUi {
  public:
    static constexpr const char* kKey = "turnover";
    static constexpr int kLastDay = 8;
    static constexpr double kQuarterTurnSeconds = 0.3;
    static constexpr double kRollStep = 0.05;
    static constexpr double kRollAtLeast = 1.5;
    static constexpr double kNumberScale = 1.2;

    using Callback = std::function<void()>;

    GemTurnoverCellUi(int day, Callback callback = {});
    ~GemTurnoverCellUi() override;

    // The activity's current day (`mark`) and a day's number in `dayNum` (0 when it has none).
    static int currentDay();
    static long long dayNumber(int day);

    int day() const { return day_; }
    bool faceUp() const { return faceUp_; }
    bool turning() const { return motion_ != 0; }
    bool rolling() const { return rollTimer_ != 0; }
    bool burning() const;
    engine::Label* numberLabel() const { return numberLabel_.get(); }
    void fastTick(double dt) override;
    void onExit() override;
    // One roll step after `dt` seconds.
    void updateTextChange(double dt);

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void checkInfomation();
    void showFaces(bool up);
    void setFire(bool on);
    void actionTurnBrand();
    void startRoll();
    void cancelRoll();
    void abandonTurn();
    void cellButtonClick();

    int day_;
    Callback callback_;
    std::optional<int> readDay_;
    bool faceUp_ = false;
    int motion_ = 0;
    engine::Scheduler::TimerId rollTimer_ = 0;
    double rollTime_ = 0;
    bool toastDue_ = false;
    bool numberShown_ = false;
    bool replied_ = false;
    std::shared_ptr<engine::Label> numberLabel_;
};
