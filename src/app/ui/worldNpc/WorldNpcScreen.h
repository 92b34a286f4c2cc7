#pragma once
// What the world boss screen and its fight screen share: the frame's close, the side panel with the boss's
// skill and its arrow tabs (sliding 238 points), the details panel, the automatic attack with its VIP
// condition, the lineup button, the ranking button with the player's rank, the explanation box and the
// boss's state asked of the server. Each screen names its side panel and text fields and redraws itself
// in `refresh`, which runs whenever a reply has refilled the record.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class WorldNpcScreen : public BaseDialog {
  public:
    static constexpr double kSideSlide = 238;
    static constexpr double kSideSlideSeconds = 0.2;

    void offStateButtonClick();
    void openStateButtonClick();
    void detailButtonClick();
    void adjustmentButtonClick();
    void autoButtonClick();
    void hurtRankButtonClick();
    void helpButtonClick();

    // The side panel shows its whole width (not slid away).
    bool isSidePanelOpen() const { return sideOpen_; }

  protected:
    struct SidePanel {
        std::string panel;
        std::string text;
        bool openAtStart = false;
    };
    WorldNpcScreen(std::string filePath, SidePanel side);

    void init() override;
    // Redraws the screen from the record; the base redraws its shared parts.
    virtual void refresh();
    // Asks the server for the boss's state and redraws from the reply.
    void requestInfo();

  private:
    void slideSidePanel(bool open);

    SidePanel side_;
    bool sideOpen_ = false;
};
