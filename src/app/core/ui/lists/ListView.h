#pragma once
// The list of the feature screens: a toolkit list whose cells have one fixed size and are built lazily.
//
// Every cell is first added as a holder of its final size, so the list's layout, scroll range and jumps are
// right before any cell exists; a holder's screen is built when it scrolls into view, at most one screen of
// new cells a frame (lazy mode), or, in quick-release mode, exactly the cells of the visible rows are kept
// built and the others destroyed. A vertical list may be a grid of `rowOrCol` cells a row (a horizontal one
// `rowOrCol` cells a column); each grid row is one item of the toolkit list. An empty list can show a
// message, with a turning loading image until its first frame. The list writes the two touch flags.
//
// Positions of holders count from 1. Removing items through the toolkit's operations removes their holders
// from the list's own cells and counters too (removeItem, removeLastItem, removeAllItems here; a removal
// through the toolkit class itself is noticed on the next frame), so the per-frame work never addresses a
// holder that is gone.
//
// The per-frame work runs while the list is on the refresh list of `base`: it joins when it enters the
// scene (0.2 s later while the player is past the guide) and leaves when it leaves the scene.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/core/ui/lists/ListTouchView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/network/Refreshable.h"
#include "engine/ui/ListView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ListView : public ListTouchView<engine::ListView>, public Refreshable {
  public:
    using Builder = ListViewCell::Builder;
    using BackgroundFactory = std::function<std::shared_ptr<engine::Node>()>;
    using Message = std::variant<std::string, std::shared_ptr<engine::Label>>;
    static constexpr const char* kLoadingPicture = "#ccs/UiImages/common/listview_load.png";
    static constexpr double kEnterDelay = 0.2;

    // A list of `panel`'s size at its origin, added to it: direction 1 vertical, 2 horizontal; cells of
    // `cellWidth` x `cellHeight`, `rowOrCol` of them a row (vertical) or column (horizontal), at least 1.
    static std::shared_ptr<ListView> create(engine::Node& panel, double cellWidth, double cellHeight,
                                            int direction, int rowOrCol = 1);
    ListView(double cellWidth, double cellHeight, int direction, int rowOrCol);

    std::string kind() const override { return "ListView"; }

    // Appends a cell built later by `builder`, or a ready-made node shown at once.
    void addCell(Builder builder);
    void addCell(std::shared_ptr<engine::Node> node);
    // Back to no cells; the mode, the message and the row background stay.
    virtual void clear();
    void setQuickRelease(bool quickRelease) { quickRelease_ = quickRelease; }
    bool isQuickRelease() const { return quickRelease_; }
    // Makes a background for each new grid row.
    void setRowOrColBg(BackgroundFactory factory) { rowOrColBgFunc_ = std::move(factory); }
    // The message shown while the list is empty (a text in the edition's font, or a label used as it is),
    // placed over the list's centre in its parent, with the loading image; "" gives the loading image alone.
    void setEmptyMessage(const Message& message);
    // The turning loading image at the centre of `panel`, until the list's first frame.
    void addLoadingImage(engine::Node* panel);

    // The empty message for a view of `view` size: a text becomes a label in the edition's font; the label
    // is centred over the view and starts hidden; with `wrap` its text is centred and wraps at nine tenths
    // of the view's width.
    static std::shared_ptr<engine::Label> createEmptyMessage(const Message& message, engine::Size view,
                                                             bool wrap = true);
    // The loading image, turning 180 degrees a second.
    static std::shared_ptr<engine::Sprite> createLoadingImage();

    // The per-frame work; `dt` is not used.
    void fastTick(double dt) override;
    void onEnter() override;
    void onExit() override;

    // Toolkit removals that keep the cells and counters in step.
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();

    const std::vector<std::shared_ptr<engine::Panel>>& cells() const { return cells_; }
    std::size_t loadedCount() const { return loadedCount_; }
    std::size_t startShowIndex() const { return startShowIndex_; }
    std::size_t endShowIndex() const { return endShowIndex_; }
    int rowOrCol() const { return rowOrCol_; }
    std::size_t aScreenCellCount() const { return aScreenCellCount_; }
    double cellWidth() const { return cellWidth_; }
    double cellHeight() const { return cellHeight_; }
    engine::Label* emptyMessageUi() const { return emptyMessageUi_.get(); }
    engine::Sprite* loadingSprite() const { return loadingSprite_.get(); }

  protected:
    struct Window {
        std::size_t start, end;
    };
    // Puts a new list in `panel` and sizes its screen of cells.
    static void attach(ListView& list, engine::Node& panel);
    // How many rows (or columns) beyond those in view are built, and kept in quick-release mode.
    virtual long long extraLines() const { return 0; }
    // How many leading holders should be built now, before the cap of one screen a frame.
    std::size_t lazyTarget() const;
    // The window of holders to keep built in quick-release mode: holders start+1 to end.
    Window releaseWindow() const;
    // Whether joining the refresh list waits kEnterDelay after entering the scene.
    virtual bool delaysJoining() const;
    // Whether the empty message's text is centred and wrapped.
    virtual bool wrapsEmptyMessage() const { return true; }
    // A new holder for a builder.
    virtual std::shared_ptr<ListViewCell> makeHolder(Builder builder);
    // The toolkit's items changed here; the next frame checks nothing more.
    void noteItems() { knownItemCount_ = itemCount(); }

    bool isVertical() const { return direction() != Direction::Horizontal; }
    // The cells of all rows, the last one counted full.
    std::size_t fullRowsCells() const;

  private:
    void place(std::shared_ptr<engine::Panel> holder);
    void lazyLoad();
    void quickReleaseLoad();
    void load(std::size_t from, std::size_t to);
    void unload(std::size_t from, std::size_t to);
    // Drops the holders whose items left the toolkit list and shifts the counters over them.
    void syncCells();
    void removeMessage();

    std::vector<std::shared_ptr<engine::Panel>> cells_;
    std::size_t loadedCount_ = 0;
    std::size_t startShowIndex_ = 0, endShowIndex_ = 0;
    double cellWidth_, cellHeight_;
    int rowOrCol_;
    int itemRow_, itemCol_;
    std::size_t aScreenCellCount_ = 0;
    bool quickRelease_ = false;
    BackgroundFactory rowOrColBgFunc_;
    std::shared_ptr<engine::Label> emptyMessageUi_;
    std::shared_ptr<engine::Sprite> loadingSprite_;
    std::weak_ptr<engine::Node> currentCellItem_, currentCellNode_;
    int currentCount_ = 0;
    std::size_t knownItemCount_ = 0;
    engine::Scheduler::TimerId joinTimer_ = 0;
    bool inTick_ = false;
};
