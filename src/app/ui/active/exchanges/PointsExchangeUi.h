#pragma once
// The page of a points activity (chest opening, blueprint purchase): the common header with the window
// and the countdown (never red), the player's points as the server sends them, the way to the store and
// one lazily built row per configured reward, in the ids' number order. The rows are built once, on the
// first frame in which the configuration exists; afterwards only their buttons follow the points. While
// the state is absent the labels keep what they show.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class PointsExchangeUi : public BaseUi {
  public:
    struct Rule {
        std::string activityKey;
        std::string title;       // the bitmap-font title, on the plate
        std::string titlePlate;  // the plate's field
        std::string description;
        std::string shopButtonTitle;
    };
    // The rows' size: the blueprint rows' layout, which both pages list in.
    static constexpr const char* kRowClass = "buypaperCellUi";

    const std::vector<std::string>& rowKeys() const { return rowKeys_; }
    ListView* list() const { return list_.get(); }

    void fastTick(double dt) override;

  protected:
    PointsExchangeUi(std::string layout, Rule rule);

    void bindUiNode() override;
    void bindLocalString() override;
    virtual std::shared_ptr<BaseUi> makeRow(const std::string& key) = 0;

  private:
    void buildList();
    void GoToShopButtonClick();

    Rule rule_;
    std::vector<std::string> rowKeys_;
    std::shared_ptr<ListView> list_;
    bool built_ = false;
};
