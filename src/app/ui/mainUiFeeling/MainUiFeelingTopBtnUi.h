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
// Every feature gate is read at the tap.

#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"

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

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void showBackdrop();
    void setDrawerOpen(bool open);
    void setAway(bool away);
    void hide();

    BarState state_ = BarState::Resting;
    std::string shipPicture_;
};
