#pragma once
// One row of a fight log: the fight told in one marked text and the time since it, with a replay button
// where the fight was stored; a server-arena row shows the opponent's card instead. The log type picks how
// the row reads its entry:
//   1 arena, 3 in-server country battle, 4 cross-server country battle, 5 alliance battle, 6 alliance
//   contest, 7 server arena (an object), 8 craft; any other number a part-piece robbing row.
// Every other entry is a positional array from the mode's server; a place it lacks reads as false, 0 or
// empty, so a short or odd entry still draws. Names from other players are shown as plain text.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"

class ArenaFightLogCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kTextFontSize = 26;
    static constexpr int kSmallTextFontSize = 22;
    static constexpr int kCountryFontSize = 20;

    // The language text that a row draws: its key and the values filled into it, in order.
    struct Text {
        std::string key;
        std::vector<std::string> values;
        bool operator==(const Text&) const = default;
    };

    ArenaFightLogCellUi(int type, nlohmann::json entry);

    int type() const { return type_; }
    const nlohmann::json& entry() const { return entry_; }
    // The row's text before markup is laid out (empty for a server-arena row).
    const Text& text() const { return text_; }
    const std::string& markup() const { return markup_; }

    void setareanLogInfo();
    void setCountryBattleLogInfo();
    void setAllianceLogInfo();
    void setArenaServerLog();
    void setCraftLogInfo();
    void setRobPieceLogInfo();
    void logButtonClick();

    // What each kind of row says, from its entry alone.
    static Text arenaText(const nlohmann::json& entry);
    static Text craftText(const nlohmann::json& entry);
    static Text allianceText(const nlohmann::json& entry);
    static Text robPieceText(const nlohmann::json& entry);
    static Text countryBattleText(int type, const nlohmann::json& entry);

  protected:
    void bindUiNode() override;

  private:
    // Lays out the text in the text panel, `narrower` taken off its width, and shows the time.
    void showText(int fontSize, double narrower, bool centred);
    void showReplayWhenStored();

    int type_;
    nlohmann::json entry_;
    Text text_;
    std::string markup_;
};
