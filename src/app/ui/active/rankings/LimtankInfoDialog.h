#pragma once
// The rank rewards of an activity, one `LimtankInfoCellUi` row a band: the limited-ship draw (type 1, the
// default: its four bands and the participation reward), the country battle (2: the bands of
// `countryMapActiveCfg` and the winning country's reward) or the parade (3: the bands of its
// configuration). Built once from the configuration; any other type shows the title alone.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class LimtankInfoDialog : public BaseDialog {
  public:
    static constexpr int kLimtankRows = 5;

    explicit LimtankInfoDialog(std::optional<int> type = std::nullopt);

    int type() const { return type_; }
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void initCountryBattleRank();
    void initSecretLabRank();
    void showExplanation(const std::string& text);
    void addRow(int row, const nlohmann::json& params);
    // One row of `showType` per band "1", "2", ... of `bands`, up to the first missing key.
    void addBands(const nlohmann::json& bands, int showType);

    int type_;
    std::shared_ptr<ListView> listView_;
};
