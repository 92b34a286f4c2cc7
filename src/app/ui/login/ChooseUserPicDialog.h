#pragma once
// The second and last screen of character creation: the new player picks one of the four portraits of the
// camp chosen before on a four-place carousel, and a name. On opening the screen proposes a random name
// that the server does not report as taken; the dice proposes another at once, unchecked. Join checks the
// name here, then with the server ("user.checkname"), and an accepted name creates the character through
// the tutorial's first step (AttackController::attackNewbieGuide), whose reply starts the first battle.
// Back returns to a fresh camp choice. Statistics steps 5 (back) and 6 (character requested) are reported.
//
// The camp choice adds this screen to the scene as a plain child; it joins the dialog stack and the
// refresh list while it is on the scene. The moves' switches and the delayed name check are actions and
// timers of its own nodes and go with it; replies that come after it has gone do nothing to it.
//
// Where the server refuses: a refused or failed name check, and a refused creation, leave the screen up
// with its carousel free again, so the player may change the portrait or the name and press Join again.
// Only an accepted creation remembers the account on this device, removes the screen and, 2 s later,
// shows the main screen (the running scene's child with tag 1111, held weakly: the battle may have
// replaced the scene by then). The opening proposal tries at most 10 names; after 10 names reported as
// taken the field stays empty.

#include <array>
#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/login/NewPlayerArt.h"

class FrameAnimation;
class UserPicUi;

class ChooseUserPicDialog : public BaseDialog {
  public:
    static constexpr int kPlaces = NewPlayerArt::kPortraitsPerCamp;
    static constexpr int kNameLength = 15;
    static constexpr int kProposalRounds = 10;
    static constexpr double kCheckDelay = 1.5;
    static constexpr double kRevealDelay = 2;
    static constexpr double kMoveSeconds = 0.4;
    static constexpr double kSwitchSeconds = 0.25;
    static constexpr int kCoverLastFrame = 50;
    static constexpr double kBackPressedScale = 1.2;

    // One place of the carousel: the holder panel `Hero_1` to `Hero_4` with its portrait widget.
    struct Place {
        std::string node;
        int index = 0;  // the slot it stands in: 1 front, 2 right, 3 back, 4 left
    };

    // `countryId` is the camp number, 1 to 3.
    explicit ChooseUserPicDialog(int countryId);
    ~ChooseUserPicDialog() override;

    const int countryId;
    // The camp is the one the server recommended.
    const bool _randFlag;
    std::string randname;
    bool isReturn = false;
    bool isAnimating = false;

    // The portrait widget in front: its `heroIdx` is the choice.
    UserPicUi* midNode() const { return midNode_; }
    const std::array<Place, kPlaces>& lsItem() const { return lsItem_; }

    void leftButtonClick();
    void rightButtonClick();
    void Hero_1_ButtonClick() { toIndex(0); }
    void Hero_2_ButtonClick() { toIndex(1); }
    void Hero_3_ButtonClick() { toIndex(2); }
    void Hero_4_ButtonClick() { toIndex(3); }
    void diceButtonClick();
    void backButtonClick();
    void joinButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initAnimateParam();
    void toNext();
    void toLast();
    void toIndex(std::size_t place);
    void playAnimation();
    void placeSwitch(const Place& place);
    void proposeName(int round);
    void joinLogic(const std::string& name);
    void createCharacter(const std::string& name);
    void setName(const std::string& name);
    std::string fieldText() const;
    UserPicUi* widgetOf(const Place& place) const;

    std::array<Place, kPlaces> lsItem_;
    UserPicUi* midNode_ = nullptr;
    std::unique_ptr<FrameAnimation> dice_;
    std::unique_ptr<FrameAnimation> joinGlow_;
};
