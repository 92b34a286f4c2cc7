#pragma once
// The score ranking of an activity that ranks its players: the limited-ship draw (type 1, the default),
// the secret lab (2) or the parade (3). The ranking is asked for once, as the dialog is built; each entry
// of the reply's `rank` becomes a `LimtankCellUi` row placed by its position in that list. The dialog shows
// no row of the player's own and never asks again. Any other type shows the title and an empty list.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/net/SocketService.h"

class GameRequests;
class ListView;

class LimtankLankingDialog : public BaseDialog {
  public:
    struct Kind {
        int type;
        // Followed by "limtankinfodes4" in the explanation beside the list.
        const char* explanation;
        std::function<void(GameRequests&, engine::ReplyCallback)> request;
        const char* scoreField;
        // The score is followed by the text of "secretlabinfodes3".
        bool withUnit;
    };
    static constexpr int kExplanationFontSize = 20;

    static const Kind* kindOf(int type);

    explicit LimtankLankingDialog(std::optional<int> type = std::nullopt);

    int type() const { return type_; }
    ListView* listView() const { return listView_.get(); }

    // The rows of an accepted ranking reply's `data`.
    void showRanking(const nlohmann::json& data);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void showExplanation();

    int type_;
    const Kind* kind_;
    std::shared_ptr<ListView> listView_;
};
