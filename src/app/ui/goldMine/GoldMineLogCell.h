#pragma once
// One entry of the plunder log: who fought whom with which result and how much gold moved, the message the
// attacker left and the entry's age; the first ten entries of the list offer a replay (where the fight was
// stored) and, for an ordinary plunder, a revenge.
//
// An entry is a list of ten values by place: 1 the owner's side won, 2 the other player's id, 3 that
// player's server, 4 the owner attacked, 5 the fight's time, 6 the fight key or nothing, 7 {getGold},
// 8 {num, content} the attacker's message, 9 the kind (1 a plunder, else a revenge), 10 the other name.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class GoldMineLogCell : public BaseListViewCellUi {
  public:
    static constexpr int kPlaces = 10;
    static constexpr int kOffered = 10;
    static constexpr int kFontSize = 26;
    static constexpr double kWider = 10;
    static constexpr double kArabicNarrower = 50;
    static constexpr engine::Size kMessageBox{411, 100};

    // A language text: its key and its values in order.
    struct Text {
        std::string key;
        std::vector<std::string> values;
        bool operator==(const Text&) const = default;
    };

    GoldMineLogCell(nlohmann::json entry, int position);

    const nlohmann::json& entry() const { return entry_; }
    int position() const { return position_; }
    const Text& resultText() const { return result_; }
    const Text& messageText() const { return message_; }

    // The result line and the message line of an entry; names reach the marked result text escaped.
    static Text resultLine(const nlohmann::json& entry);
    static Text messageLine(const nlohmann::json& entry);
    // The attacker's message: the typed text for `num` 0, else the preset phrase of that number.
    static std::string message(const nlohmann::json& entry);

    void setareanLogInfo();
    void logButtonClick();
    void AttackButtonClick();

  protected:
    void bindUiNode() override;

  private:
    nlohmann::json entry_;
    int position_;
    Text result_;
    Text message_;
};
