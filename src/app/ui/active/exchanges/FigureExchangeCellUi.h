#pragma once
// One exchange of the paint-piece exchange page, on the treasure row's layout: up to five needed pieces
// with "+" between them and "X" counts, "=" and what the exchange gives, the limit left, and the exchange
// button, bright while the pieces held cover every need (the limit plays no part in it). A sixth or later
// need has no slot: it is not shown but still counts for the button.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class FigureExchangeCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kNeedSlots = 5;

    explicit FigureExchangeCellUi(std::string key);

    // True while every need of the need string is covered by the store (a 0 count always is).
    static bool needsMet(const std::string& needs);
    // The exchanges left of the entry: `num` less `hadget` of the key; absent for an unlimited entry
    // (`num` -1).
    static std::optional<long long> remaining(const nlohmann::json& entry, const nlohmann::json& state,
                                              const std::string& key);

    const std::string& key() const { return key_; }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    const nlohmann::json& entry() const;
    void initLoading();
    void getButtonClick();

    std::string key_;
};
