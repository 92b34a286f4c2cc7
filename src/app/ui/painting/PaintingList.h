#pragma once
// The list page of the owned-scheme tab (kind 1: a card a scheme the player owns, by quality, then id,
// higher first) and of the compose tab (kind 2: a piece card a kind of piece held, composable ones first,
// then by quality and id). It follows the models: a change in what it lists builds it again.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class PaintingGrid;

class PaintingList : public BaseUi {
  public:
    static constexpr int kOwned = 1;
    static constexpr int kCompose = 2;

    explicit PaintingList(std::optional<int> type = std::nullopt);
    ~PaintingList() override;

    int type() const { return type_; }
    const PaintingGrid* grid() const { return grid_.get(); }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    int type_;
    std::unique_ptr<PaintingGrid> grid_;
};
