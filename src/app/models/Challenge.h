#pragma once
// The player's campaign progress as the server last sent it: the highest cleared normal and elite stages
// and the attacks made today per stage. It answers what the fleet screens ask of the campaign: the stage
// after a stage, the current elite stage, a stage's chapter and the attacks a stage allows a day. The
// record is replaced whole by each reply that carries it, and every answer is worked out from it when
// asked. Stage ids are texts: a normal stage "1", its chapter digit from 0, its gate in two digits and its
// stage in two ("100106"); an elite stage "1000" and its number in two digits ("100007").

#include <nlohmann/json.hpp>
#include <string>

class Challenge {
  public:
    // What `getMaxId` answers before the first stage of the campaign is cleared.
    static constexpr const char* kNoNormalCleared = "100101";
    static constexpr const char* kNoEliteCleared = "100000";

    static Challenge& instance();

    // Takes the campaign record (`jmaxid`, `smaxid`, `jinfo`, `sinfo`, ...) in place of the one held.
    void update(const nlohmann::json& record);
    void clear();
    void reset() { clear(); }

    // The highest cleared stage id of the campaign, or the value above when none is cleared.
    std::string getMaxId(bool isElite = false) const;
    // The stage's attacks today: the second number of its entry in `sinfo` (elite) or `jinfo`; 0 without
    // an entry.
    long long getAttackedNum(const std::string& stageId, bool isElite = false) const;
    // The stars of a stage, 0 to 3: those of its entry when it lies at most at the highest cleared stage
    // (0 above it); without an entry, 3 below the highest cleared stage and 0 from it on.
    long long getStar(const std::string& stageId, bool isElite = false) const;
    // The sweeps left today: the VIP level's `saodangcishu` minus `flags.sdcount`; -1 (no limit) when the
    // level's count is -1.
    long long getLastSweepCount() const;
    // The normal stage after `stageId`: the next id, else the first stage of the next gate in the same
    // chapter digit, else that of the next chapter, each when the stage table has it; else `stageId`.
    std::string getNextChallengeId(const std::string& stageId) const;
    // The current gate (normal) or elite stage number (elite), from 1; the elite one at most
    // `gameCfg.max_chapter`.
    long long getCurIndex(bool isElite = false) const;
    // The chapter of a normal stage counted from 0: the second digit of its id (0 for an id without one).
    static int getGeneralBigChapter(const std::string& stageId);
    // The attacks the stage allows a day (`dayAtkCount` of its stage row); 0 when the table has no row.
    long long getDayAtkCount(const std::string& stageId, bool isElite) const;

    // "1000" and the elite stage number in two digits.
    static std::string eliteStageId(long long number);

  private:
    Challenge() = default;
    // The stage's row of `spechallengeCfg` (elite) or `challengeCfg` (normal), null when it has none.
    static const nlohmann::json& stageRow(const std::string& stageId, bool isElite);

    nlohmann::json challengeData_ = nlohmann::json::object();
};
