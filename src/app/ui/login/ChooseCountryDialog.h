#pragma once
// The first screen of character creation: a new player (the player record's `tutorial` 0) picks one of the
// three camps on a turning three-place carousel. The camp the server recommends (`randCountry`) starts in
// the centre and alone wears the recommendation badge; swipes, the two arrows and taps on a side camp turn
// the carousel. Join locks the choice, reports the new character to the phone's platform, plays the centre
// camp's selection effect, fades the screen to white and hands the camp over to the portrait and name
// choice (ChooseUserPicDialog), which takes its place in this screen's parent. Statistics steps 3 (built)
// and 4 (camp chosen) are reported.
//
// The main scene and the portrait choice's Back add this screen to the scene as a plain child: it never
// joins the dialog stack or the refresh list. Every screen starts afresh, with the recommended camp in the
// centre. The moves' camp switches and the delayed fade are actions and timers of the screen's own nodes
// and go with it.
//
// A `randCountry` outside 1 to 3, or none, puts camp 1 in the centre and shows no badge.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/login/NewPlayerArt.h"
#include "engine/core/Geometry.h"

class FrameAnimation;

class ChooseCountryDialog : public BaseDialog {
  public:
    static constexpr int kCamps = NewPlayerArt::kCamps;
    // The emblem's loop: frames 11 to 24 of the camp's frames, 0.0625 s each; frame 11 is its still picture.
    static constexpr int kEmblemStill = 11;
    static constexpr int kEmblemLast = 24;
    static constexpr double kEmblemFrameSeconds = 0.0625;
    // The selection effect: frames 1 to 12, 0.125 s each, once.
    static constexpr int kSelectionFrames = 12;
    static constexpr double kSelectionFrameSeconds = 0.125;
    // The white cover starts fading in this long after the selection effect.
    static constexpr double kCoverDelay = 1.4;
    static constexpr int kCoverLastFrame = 50;
    static constexpr double kMoveSeconds = 0.5;
    static constexpr double kSwitchSeconds = 0.25;

    // One camp of the carousel.
    struct Camp {
        std::string node;  // "CT1": the prefix of the camp's nodes
        int effect = 0;    // the camp number
        int index = 0;     // the slot it stands in, 1 (centre) to 3
        std::shared_ptr<FrameAnimation> anim;
        engine::Color3B color;
    };

    ChooseCountryDialog();
    ~ChooseCountryDialog() override;

    // The camp in the centre: its number is the choice.
    const Camp* midNode() const { return midNode_; }
    const std::array<Camp, kCamps>& lsItem() const { return lsItem_; }
    // The camp the selection effect started with; nothing before.
    std::optional<int> chosenCountry() const { return chosen_; }

    bool isReturn = false;
    bool isChoose = false;

    void onEnter() override;
    void onExit() override;

    void leftButtonClick();
    void rightButtonClick();
    void CT1ButtonClick() { toIndex(0); }
    void CT2ButtonClick() { toIndex(1); }
    void CT3ButtonClick() { toIndex(2); }
    void joinButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void initAnimateParam();
    // Slots move without a move: the callers decide whether to play one.
    void toNext();
    void toLast();
    void toIndex(std::size_t camp);
    void playAnimation();
    void campSwitch(Camp& camp);
    void styleSide(Camp& camp);
    void styleCentre(Camp& camp);
    void frameEvent(Camp& camp);
    void animationDone();

    engine::Node* panelOf(const Camp& camp) const;
    engine::Node* part(const Camp& camp, const std::string& suffix) const;

    std::array<Camp, kCamps> lsItem_;
    Camp* midNode_ = nullptr;
    std::optional<int> recommended_;
    std::optional<int> chosen_;
    std::unique_ptr<FrameAnimation> joinGlow_;
    bool handedOver_ = false;
};
