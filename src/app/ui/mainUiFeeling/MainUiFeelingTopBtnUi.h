#pragma once
// The harbour main screen's button bar: the harbour backdrop with the flagship and the light rays, and over
// it the regions that lead into nearly every feature (header, timed-event and right columns, function
// drawer, battle entry panel, chat and task strips, bottom feature bar, change-ship button). Layout A, or
// B when the `G_UI_B` build setting is on (the setting that also switches the guide steps); either way
// the class name stays "MainUiFeelingTopBtnUi", under which it registers while on the scene, so that the
// dialogs and the tutorial find it.
//
// The bar's timeline rests at frame 0. When a dialog enters over the main scene the regions leave (frames
// 0 to 15, "endtopUi" at the end); when the last one closes they come back (15 to 30), or stand in place at
// once while a guide step waits, so that its ring meets the button where it belongs. While the regions are
// away the touch layer takes every touch, so no tap reaches a button that cannot be seen.
//
// Every feature gate is read at the tap. Every frame the bar redraws the header's values where they changed
// and applies the timed entries' rules against the server time; once a second it counts the limited-time
// activities down. The world boss, the camp battle and the peak war share one slot, so at most one of them
// shows, in that order. Replies that come after the bar left do nothing.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class CommonCountDownDialog;
struct TimedEntry;

class MainUiFeelingTopBtnUi : public BaseUi, public MainUiReturnListener {
  public:
    static constexpr const char* kClassName = "MainUiFeelingTopBtnUi";
    static constexpr int kHideEnd = 15;
    static constexpr int kShowEnd = 30;
    // The ship's bob: its height and the seconds of each way.
    static constexpr double kBobHeight = 12;
    static constexpr double kBobSeconds = 2.5;
    static constexpr int kWaveFrames = 6;
    static constexpr double kWaveFrameSeconds = 1.0 / 6;
    static constexpr int kStripSlots = 9;
    static constexpr int kBubbleOrder = 11;
    // The notice ticker: where a notice starts in its window and how fast it moves.
    static constexpr double kTickerStart = 306;
    static constexpr double kTickerSpeed = 60;
    static constexpr double kShipSlideSeconds = 0.5;

    enum class BarState { Resting, Hiding, Away, Showing };

    MainUiFeelingTopBtnUi();

    std::string className() const override { return kClassName; }
    BarState barState() const { return state_; }
    // The picture the ship slot in view shows.
    const std::string& shipPicture() const { return shipPicture_; }

    void onBackToMainUi() override;
    void onEnter() override;
    void tick(double dt) override;
    void fastTick(double dt) override;

    void shopButtonClick();
    void officerButtonClick();
    void paintingButtonClick();
    void medalButtonClick();
    void allianceButtonClick();
    void countryBattleButtonClick();
    void competitiveButtonClick();
    void funcButtonClick();
    void funcshouButtonClick();
    void challengeButtonClick();
    void technologyButtonClick();
    void paperButtonClick();
    void partsButtonClick();
    void campButtonClick();
    void storageButtonClick();

    void userDetailButtonClick();
    void vipButtonClick();
    void gemBigButtonClick();
    void rankButtonClick();
    void oilButtonClick();
    void goldBigButtonClick();

    void worldBossButtonClick();
    void contestButtonClick();
    void serverBattleButtonClick();
    void tomorrowButtonClick();
    void taskButtonClick();
    void LimActivityButtonClick();
    // Slot 1 to 9 of the limited-activity strip.
    void limActivitySlotClick(int slot);

    void activeButtonClick();
    void sysRewardButtonClick();

    void mailButtonClick();
    void atlasButtonClick();
    void supplyButtonClick();
    void friendButtonClick();
    void exchangeButtonClick();

    void changeShipButtonClick();

    bool isStripOpen() const { return stripOpen_; }
    // The activity keys of the strip's shown slots, in slot order.
    const std::vector<std::string>& stripKeys() const { return stripKeys_; }
    CommonCountDownDialog* fightingBubble() const { return bubble_.get(); }
    // The line-up ship the harbour shows; empty for the default flagship.
    const std::string& shownShipId() const { return shipId_; }

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void showBackdrop();
    void showShip(const std::string& shipId);
    void refreshHeader();
    void refreshEvents();
    void applyEntry(const std::string& button, const TimedEntry& entry, const std::string& timeLabel,
                    const std::vector<std::string>& companions);
    void refreshLimitedButton();
    void refreshStrip();
    void setStripOpen(bool open);
    void refreshTicker(double dt);
    void pressFightingTip(bool down);
    void addChatStrip();
    void setDrawerOpen(bool open);
    void setAway(bool away);
    void hide();

    BarState state_ = BarState::Resting;
    std::string shipPicture_;
    std::string shipId_;
    bool shipMoving_ = false;
    std::set<std::string> pulsing_;
    bool stripOpen_ = false;
    std::vector<std::string> stripKeys_;
    std::shared_ptr<CommonCountDownDialog> bubble_;
    std::string tickerText_;
};
