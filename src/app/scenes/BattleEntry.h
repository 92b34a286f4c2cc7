#pragma once
// The way into a battle and back. A fight starter hands the reply of a successful fight command to
// `enterBattle`; the result dialogs and the boss reward path leave with `exitBattleAndCleanUp`.
//
// The main scene stays under every battle. The entry puts the battle preloader (LoadingScene) over the
// running scene, or in place of a running battle (a fight started afresh from a result dialog), and the
// preloader puts the battle scene over itself when its sheets are loaded. The exit ends the battle and
// every scene between, so the main scene comes back at once (the preloader is never uncovered) and gets its
// enter event, with the dialogs it had open; the main scene's music follows.
//
// The entry is made by its class name "BattleEntry" through the class registry (base type BattleEntry),
// so a test may put a double of its own in place of the standard one.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class BattleEntry {
  public:
    virtual ~BattleEntry() = default;

    // `replyText` is the fight reply exactly as it arrived; `param` the battle parameters {`type`, `bid`
    // and, for the tutorial's first fight only, `newBie` true}.
    virtual void enterBattle(const std::string& replyText, const nlohmann::json& param) = 0;

    // Hands the fight to the registered entry.
    static void enter(const std::string& replyText, const nlohmann::json& param);
};

void enterBattle(const std::string& replyText, const nlohmann::json& param);

// Back to the main scene; a new main scene when none lies under the battle. Callers pass `flag` true and,
// from the win dialog only, the battle type, which selects nothing here.
void exitBattleAndCleanUp(bool flag, const std::optional<std::string>& battleType = std::nullopt);
