#pragma once
// The paint-piece exchange page of the activity hub ("paintexchange"): the five kinds of exchange piece of
// the activity's theme with the counts held, the paint scheme on offer (theme 1), the window, the
// countdown (blue to the end), the description, and the list of exchanges, built once at creation. Ways to
// the campaign, to the fleet screen's first ship that wears paint schemes, and to the explanation.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class FigureExchangeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "paintexchange";
    static constexpr int kPieceSlots = 5;

    FigureExchangeUi();

    // The exchange keys in list order: "6" to "9" (exact text) first, then the others, each group by
    // number; keys that are not numbers come last in their group, by text.
    static std::vector<std::string> sortedKeys(const nlohmann::json& rewards);
    // The item ids of the five pieces of the theme `code`: "1401" to "1405" in theme 1, else "1406" to
    // "1410".
    static std::vector<std::string> pieceIds(const nlohmann::json& state);

    ListView* list() const { return list_.get(); }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void updateRewardUi();
    void mainSpriteButtonClick(const std::string& reward);
    void chargeButtonClick();
    void prostituteButtonClick();
    void infoButtonClick();

    std::string pActiveKey_ = kKey;
    std::shared_ptr<ListView> list_;
    std::vector<std::string> keys_;
};
