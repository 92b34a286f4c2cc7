#pragma once
// One tab of the activity hub's strip: the activity's icon and title, a badge that follows the key's red
// point, and the selection glow. A tap on an unselected tab (not the end of a drag of the strip) selects it:
// the read mark goes to the server for an activity still marked new, the hub shows the key's page, then the
// tab marks itself selected. The tab of a timed activity watches its end: when the time left falls to zero
// it logs in again once, so that every model comes up to date.

#include <functional>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ActiveBottonUi : public BaseListViewCellUi {
  public:
    using SelectAction = std::function<void(const std::string& key)>;

    struct Look {
        std::string icon;    // "" keeps the layout's icon
        std::string title;   // a language key; "" keeps the layout's title
        std::string badge;   // a red-point key; "" shows none
        bool watch = false;  // the activity's end is watched
    };
    // The icon, title, badge and watch of a key (for the "jp" edition, three icons come from its own
    // folder; two titles follow the state's `code`).
    static Look lookOf(const std::string& key);

    ActiveBottonUi(int positionIndex, std::string activeName, SelectAction selectAction = {});

    const std::string& activeName() const { return activeName_; }
    int positionIndex() const { return positionIndex_; }
    bool isSelected() const { return isBeenSelectc_; }
    bool needTick() const { return needTick_; }
    void select(bool isSelected);

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void showSelected(bool selected);
    void watchEnd();

    int positionIndex_;
    std::string activeName_;
    SelectAction selectAction_;
    bool isBeenSelectc_ = false;
    bool needTick_ = false;
    std::optional<double> secondsLeft_;  // at the last frame
};
