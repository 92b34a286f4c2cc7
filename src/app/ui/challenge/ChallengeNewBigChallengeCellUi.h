#pragma once
// One stage of the gate stage list as a picture card: the stage's picture (a cycle of six over the place
// in the gate and the gate), its "gate-place name" title, a frame, badge and title colour by stage type,
// its stars, the lock cover of a stage whose required stage is not cleared yet, and the yellow frame while
// it is the selected one. The card reads everything it shows when it is built, since the list builds cards
// as they scroll into view and drops them again; only the selection is read every frame.
//
// Touches on the card's button: a touch that begins selects the card (the list's callback first, then the
// shared selection); a touch that ends without having moved on the card that was already selected when it
// began attacks, through the list's attack callback. A drag that starts on a card therefore selects it and
// never attacks, and a release after the list was dragged is no tap at all. The lock cover takes no touches.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "engine/ui/Widget.h"

// The gate list's selection, shared by the list and its stage cards: one entry a listed card in list order,
// counted from 1, 1 for the selected card and 0 for the others. A place outside the list reads as not
// selected and selects nothing.
class ChallengeCheckModel {
  public:
    explicit ChallengeCheckModel(std::vector<int> entries = {}) : entries_(std::move(entries)) {}

    int size() const { return static_cast<int>(entries_.size()); }
    int entry(int place) const { return contains(place) ? entries_[place - 1] : 0; }
    bool isSelected(int place) const { return entry(place) == 1; }
    // Place `place` becomes the selected one, every other entry 0.
    void select(int place);
    void add(bool selected) { entries_.push_back(selected ? 1 : 0); }

  private:
    bool contains(int place) const { return place >= 1 && place <= size(); }
    std::vector<int> entries_;
};

class ChallengeNewBigChallengeCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void()>;
    static constexpr double kPressedScale = 0.9;
    static constexpr int kPictures = 6;

    // `id` is the stage's place in its gate from 1, `raid` the gate over the whole campaign; `hightlight` is
    // not used. `callback` runs when a touch begins on the card, `callback2` on a tap of the selected card.
    ChallengeNewBigChallengeCellUi(int id, int raid, std::optional<bool> hightlight, std::string challengeId,
                                   Callback callback, std::shared_ptr<ChallengeCheckModel> checkModel,
                                   Callback callback2);

    // The number of the stage picture, 1 to 6: (place + gate) mod 6, 0 taken as 6.
    static int pictureNumber(int id, int raid);

    // Attacks when the touch just ended began on the selected card and did not move.
    void clickButtonClick();
    void fastTick(double dt) override;

    int id() const { return id_; }
    const std::string& challengeId() const { return challengeId_; }

  protected:
    void bindUiNode() override;

  private:
    void drawType();
    void drawStars();
    void onTouch(engine::TouchEventType type);

    int id_;
    int raid_;
    std::string challengeId_;
    Callback callback_;
    std::shared_ptr<ChallengeCheckModel> checkModel_;
    Callback callback2_;
    bool touchBegan_ = false;
    bool touchMove_ = false;
    int curCheck_ = 0;
};
