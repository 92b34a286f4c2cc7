#pragma once
// The level-reward page of the activity hub (activity key "level"): one lazily built row per level of
// the level table not claimed yet, by level. The list is built again whenever the number of the state's
// entries changes. The page takes part in the activity guide: while a guide step is pending after the
// guided first row was built, the list does not scroll and taps on its rows count although the list is not
// being touched (the shared `listViewGlobalTouchBegin`); once no step is pending and a normal row was
// built, the list takes touches again. The page clears that flag when it leaves while it holds it set, so
// that no other list counts taps that it never started.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;
class LevelUpgradeCellUi;

class LevelUpgradeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "level";
    static constexpr int kGuide = 18;
    static constexpr int kNoGuide = 100;

    LevelUpgradeUi();

    // The level keys listed, by level.
    const std::vector<std::string>& keys() const { return keys_; }
    ListView* list() const { return list_.get(); }
    // The row built for the guide.
    LevelUpgradeCellUi* firstCell() const { return firstCell_.get(); }

    void fastTick(double dt) override;
    void onExit() override;

  protected:
    void bindUiNode() override;

  private:
    void buildList();
    std::shared_ptr<engine::Node> makeRow(const std::string& key);
    void followGuide();

    std::vector<std::string> keys_;
    std::shared_ptr<ListView> list_;
    std::shared_ptr<LevelUpgradeCellUi> firstCell_;
    bool guidedRowBuilt_ = false;
    bool normalRowBuilt_ = false;
    bool holdsTapFlag_ = false;
};
