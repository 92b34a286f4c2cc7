#pragma once
// The store's officer recruitment page: four recruit kinds side by side along the bottom, each with its
// item icons, the count held, the cost of one, the quality range it can bring and its badge, and above
// them the book scene. Slots 2 and 3 read free while their free recruit is due and count down to it
// otherwise, refreshed every frame.
//
// The book rests closed (frame 0). A slot's button opens the once-or-ten dialog of its kind; a recruit
// there that succeeds plays the book once (frames 0 to 170) and, at its event "PlayEnd", opens the result
// dialog. Should the page hide or leave the scene first, the results open at once (on the next frame, and
// not at all when the scene itself goes: the models hold what was recruited); taps on the slots are
// ignored while the book plays. The store makes the page for its recruit tab.

#include <optional>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/ui/shop/OfficerRecruit.h"

class ShopGetOfficerUi : public BaseUi {
  public:
    static constexpr int kBookEnd = 170;

    ShopGetOfficerUi();

    void fastTick(double dt) override;
    void onExit() override;
    // The book is playing towards results that wait for its end.
    bool isBookPlaying() const { return waiting_.has_value(); }

  protected:
    void init() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    struct Waiting {
        int kind;
        bool ten;
        std::vector<OfficerResult> results;
    };

    void exchange(int kind);
    void recruited(int kind, bool ten, std::vector<OfficerResult> results);
    void openWaiting();
    void showSlot(int kind);
    bool shownOnScreen() const;

    std::optional<Waiting> waiting_;
};
