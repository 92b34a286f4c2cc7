#pragma once
// A fight command's reply as the battle replay reads it: the reply text kept byte for byte for the result
// dialogs, the decoded `data`, and the fight account of `data.battle` (both fleets, the shots in firing
// order with their hits, rounds, result, rewards and the boss figures), each field with its default when
// absent.
//
// The server computes the fight and the client shows it; a report that breaks the format is shown as far
// as it can be and never stops the client: a reply that is no JSON object reads as an empty fight; a
// fleet slot past the eighth, a slot without a ship type or with no hit points above 0 is left empty; a hit
// on a slot outside 1 to 8 is dropped; each with a log line.

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct BattleHit {
    int slot = 0;       // 1 to 8, in the fleet opposite the shooter
    double damage = 0;  // 0 is a miss
    int baoji = 0;      // 1 for a critical hit
    double left = 0;    // hit points left after the hit; 0 sinks the ship
};

struct BattleStep {
    // The skill id; 0 when the step names none.
    long long skill = 0;
    std::vector<BattleHit> hits;
};

// A manned fleet slot: ship type, refit grade, hit points at the start (above 0) and the paint list (its
// first entry the paint scheme worn, 0 for none; {0} when absent).
struct FleetSlot {
    std::string id;
    int quality = 0;
    double hp = 0;
    std::vector<long long> painting{0};
};

class BattleReport {
  public:
    static constexpr int kSlots = 8;
    using Fleet = std::array<std::optional<FleetSlot>, kSlots>;

    // Reads a reply text; never throws.
    static BattleReport read(const std::string& text);

    // The fleet of slot k at index k - 1.
    static const std::optional<FleetSlot>& slot(const Fleet& fleet, int k);

    std::string text;
    nlohmann::json data = nlohmann::json::object();
    // `success`: -1 the attacker lost, anything else a win (0 when absent).
    double success = 0;
    std::vector<BattleStep> report;
    double round = 1;
    nlohmann::json player = nlohmann::json::array();
    Fleet attinfo;
    Fleet definfo;
    double attSpd = 0;
    double defSpd = 0;
    nlohmann::json leadskill;
    std::string r;
    double star = 0;
    // `isSkip` of `data`: nothing when absent.
    std::optional<double> isSkip;
    bool killFlag = false;
    double dps = 0;
    double bossLv = 0;
    double maxWorldHp = 0;
};
