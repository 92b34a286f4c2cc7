#pragma once
// One list of the prize and reward info dialog, by index (`kinds()`): the secret lab's prizes (its
// blueprint's piece first) and ranking rewards, the gunner game's four prize sets, the lucky turn's bonus
// table and its two prize sets. Every cell is built as it scrolls into view; the prize sets also drop cells
// that leave it. Prize cells show icon, count and wrapped name and take no tap. Other indexes build nothing.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class SecretLabRewardUi : public BaseUi {
  public:
    enum class Source { SecretLabPrizes, SecretLabRanks, GunnerSet, LuckyTurnBonus, LuckyTurnSet };
    struct Kind {
        Source source;
        std::string set;
        bool quickRelease;
    };
    static constexpr double kGridWidth = 125;
    static constexpr double kGridHeight = 140;
    static constexpr int kGridColumns = 6;
    static constexpr int kCellType = 1;
    static constexpr double kBonusRowFactor = 1.3;

    static const std::vector<Kind>& kinds();
    static const Kind* kindOf(int index);

    explicit SecretLabRewardUi(int index);

    int index() const { return index_; }
    ListView* listView() const { return listView_.get(); }

  protected:
    void bindUiNode() override;

  private:
    void addPrizes(const std::vector<std::string>& rewards);
    void addRanks();
    void addBonusRows();

    int index_;
    std::shared_ptr<ListView> listView_;
};
