#pragma once
// The arena's main screen over the animated sea: the player's rank, arena score and fights left, the ladder
// of rivals with the own row among them (sorted by rank), the price of the next change of rivals, and the
// ranking, exchange, buy-fights and fight-log buttons. It shows the arena model as the server last sent it
// (its openers ask for the rank list first) and rebuilds the ladder when the server says the list changed,
// after a won fight and whenever the own rank moves.

#include <memory>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/models/ArenaRival.h"

class FrameAnimation;
class ListView;

class ArenaDialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "rivalCells";
    static constexpr const char* kSeaFrames = "ccs/UiImages/battleBgRes/sunny_weather_%03d.png";
    static constexpr double kSeaFrameSeconds = 0.125;
    static constexpr double kSeaAboveBottomLine = 5;
    static constexpr double kGuideScrollPercent = 40;

    ArenaDialog();
    ~ArenaDialog() override;

    void refreshInfo();
    // The rival list with the own entry, by rank, best first.
    std::vector<ArenaRival> sortList() const;
    static ArenaRival insertSelf();
    void loadListView();

    void changeButtonClick();
    void rankButtonClick();
    void exchangeButtonClick();
    void buyButtonClick();
    void viewLogButtonClick();
    void luckRankButtonClick();
    void close() override;

    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& rivalCells() const { return rivalCells_; }

    void tick(double dt) override;
    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void setUpSea();
    // Refuses an action of an unranked player with the arena's level toast.
    static bool refusedUnranked();

    std::shared_ptr<ListView> listView_;
    FieldPath::Cells rivalCells_;
    std::unique_ptr<FrameAnimation> sea_;
    // The guide's freeze: the list takes no touches while a guide step is pending.
    bool frozen_ = false;
    bool closed_ = false;
};
