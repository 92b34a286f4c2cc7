#pragma once
// One of the lists of what a draw activity pays: the rank-range rewards of an activity's ranking, the
// secret lab's draw pool or a lucky-turn prize set, chosen by index (`kinds()`). Range rows and prize sets
// are built as they scroll into view (the prize sets also dropped when they leave it); the pool is built
// whole at once. An index outside the table builds no list.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class LimTankRankingRewardUi : public BaseUi {
  public:
    enum class Source { RankRewards, SecretLabPool, LuckyTurnSet };
    struct Kind {
        Source source;
        // The activity whose range table is read (`table` of its configuration), or the prize set.
        std::string key;
        std::string table;
    };
    static constexpr double kGridWidth = 120;
    static constexpr double kGridHeight = 155;
    static constexpr int kGridColumns = 4;

    static const std::vector<Kind>& kinds();
    static const Kind* kindOf(int index);

    explicit LimTankRankingRewardUi(std::optional<int> index = std::nullopt);

    // The limited ship's rank rewards (list 0) in the tall-list message box titled "defenseOilRewardBtn",
    // as its page and its ranking open them.
    static void showLimTankRewards();

    int index() const { return index_; }
    ListView* listView() const { return listView_.get(); }

  protected:
    void bindUiNode() override;

  private:
    void addRanges(const Kind& kind);
    void addPool();
    void addPrizeSet(const Kind& kind);

    int index_;
    std::shared_ptr<ListView> listView_;
};
