#pragma once
// One exchange row of the treasure page: up to five needed items with "+" signs between them and their
// counts, the reward, the exchanges left and the button, enabled every frame while the item store holds
// every needed count (`isCanGet`). A press is refused on the client when no exchange is left, then when
// items are short; the server's new counts reach the row through the models at the next frame. The row
// keeps its key and finds its data itself.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class TreasureCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;
    static constexpr int kSlots = 5;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    TreasureCellUi(std::string key, Callback callback = {});

    const std::string& key() const { return key_; }
    bool isCanGet() const { return isCanGet_; }
    // Exchanges left, or nothing for a row without a limit (`num` −1).
    std::optional<double> remaining() const;

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    bool holdsNeeds() const;
    void getButtonClick();
    const nlohmann::json& row() const;

    std::string key_;
    Callback callback_;
    bool isCanGet_ = false;
};
