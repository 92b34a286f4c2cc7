#pragma once
// The classic line-up swap: the same eight positions and drag swap as the formation dialog, drawn at full
// size as a staggered formation picture over the animated sea, with a back bar instead of the formation
// panel. Occupied cards show their ship without the stand. Back and close both run the opener's callback
// (the formation dialog rebuilds its cards) and close.
//
// Past the compulsory tutorial, with no guide step pending and no camp highlight, while optional guide 14
// is the next one, it shows the instructor's message once per opening over everything; the message takes
// every touch until it is tapped away, and dismissing it marks guide 14 done.

#include <memory>

#include "app/ui/lineupExchange/LineupExchangeBoardDialog.h"

class FrameAnimation;

class LineupExchangeDialog : public LineupExchangeBoardDialog {
  public:
    static constexpr double kCardRaise = 50;
    static constexpr int kGuide = 14;
    static constexpr const char* kSeaPicture = "ccs/UiImages/battleBgRes/sunny_weather_001.png";
    static constexpr const char* kSeaFrames = "ccs/UiImages/battleBgRes/sunny_weather_%03d.png";
    static constexpr int kSeaFrameCount = 8;
    static constexpr double kSeaFrameSeconds = 0.125;
    static constexpr const char* kSeaSheets[] = {"RES_Weather0", "RES_Weather1"};

    explicit LineupExchangeDialog(Callback callback);
    ~LineupExchangeDialog() override;

    void fastTick(double dt) override;
    void onExit() override;

    // Shows the back bar and raises the cards.
    void formationInfo();
    void returnButtonClick() { closeButtonClick(); }
    // Builds the instructor's message when it is due.
    void setLeadUi();
    static bool leadMessageDue();

    bool kaifangyindaoTrue() const { return kaifangyindaoTrue_; }
    engine::Node* leadMessage() const;

  protected:
    void init() override;
    void bindLocalString() override;
    void showEntry(CampShipArrayUi& card, const nlohmann::json& entry) override;

  private:
    void startSea();
    void dismissLeadMessage();

    bool kaifangyindaoTrue_ = false;
    std::unique_ptr<FrameAnimation> sea_;
};
