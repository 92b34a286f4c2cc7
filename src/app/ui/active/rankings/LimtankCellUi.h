#pragma once
// One row of the activities' ranking lists: the place, the player's name and the score text (which may
// carry a unit). Places "1", "2" and "3" show their medal instead of the place text; any other place reads
// "limtankrankingnum". A row drawn with `isShowLine` shows the backdrop instead of the separator line.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LimtankCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void()>;

    static std::string filePath();
    // The row's size, for the lists that hold these rows before any exists.
    static engine::Size staticSize();
    // The medal picture of a place, empty for places other than exactly "1", "2" and "3".
    static std::string medalOf(const std::string& place);

    // `callback` is accepted for the callers' sake and never called.
    LimtankCellUi(std::string place, std::string name, std::string score, Callback callback = {},
                  bool isShowLine = false);

    const std::string& place() const { return place_; }
    const std::string& name() const { return name_; }
    const std::string& score() const { return score_; }
    bool isShowLine() const { return isShowLine_; }

  protected:
    void bindUiNode() override;

  private:
    std::string place_;
    std::string name_;
    std::string score_;
    bool isShowLine_;
};
