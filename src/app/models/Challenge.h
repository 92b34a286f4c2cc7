#pragma once
// The player's campaign progress as the server last sent it: the highest cleared normal and elite stages,
// stars, attacks and resets per stage, star-reward and chest states and the sweeps used today. It answers
// every progress question of the campaign screens and their neighbours: the stage after a stage, the
// current gate and chapter, a gate's stages and star level, a stage's drops, the sweeps left. The record
// is replaced whole by each reply that carries it, and every answer is worked out from it when asked. Stage
// ids are texts: a normal stage "1", its chapter digit from 0, its gate in two digits and its stage in two
// ("100106"); an elite stage "1000" and its number in two digits ("100007").

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
    // The record as held.
    const nlohmann::json& getExpenditionData() const { return challengeData_; }
    // The stage's attacks today: the second number of its entry in `sinfo` (elite) or `jinfo`; 0 without
    // an entry.
    long long getAttackedNum(const std::string& stageId, bool isElite = false) const;
    // The stars of a stage, 0 to 3: those of its entry when it lies at most at the highest cleared stage
    // (0 above it); without an entry, 3 below the highest cleared stage and 0 from it on.
    long long getStar(const std::string& stageId, bool isElite = false) const;
    // Resets of the normal stage's daily attacks bought today: the third number of its `jinfo` entry.
    long long getRestTimes(const std::string& stageId) const;
    // The sweeps used today (`flags.sdcount`).
    long long getSweepCount() const;
    // The sweeps left today: the VIP level's `saodangcishu` minus `flags.sdcount`; -1 (no limit) when the
    // level's count is -1.
    long long getLastSweepCount() const;
    // The normal stage after `stageId`: the next id, else the first stage of the next gate in the same
    // chapter digit, else that of the next chapter, each when the stage table has it; else `stageId`.
    std::string getNextChallengeId(const std::string& stageId) const;
    // The current gate (normal) or elite stage number (elite), from 1; the elite one at most
    // `gameCfg.max_chapter`.
    long long getCurIndex(bool isElite = false) const;
    // The chapter of the current gate (normal) or of the current elite stage (elite), from 1; the elite
    // one at most the number of chapters, `gameCfg.max_chapter` / 4.
    long long getCurChapter(bool isElite = false) const;
    // The elite stage after `stageId` when the elite table has it, else `stageId`.
    std::string getNextEliteChallengeId(const std::string& stageId) const;

    // A gate's stages: from its first id ("1", chapter - 1, the gate in two digits, "01"), the count of
    // consecutive ids that have a stage row.
    int getSmallChallengeNum(long long chapter, long long gate) const;
    static std::string getMinChallengeIdByChapterAndIndex(long long chapter, long long gate);
    // The gate's last stage id, ending in its stage count ("00" for a gate without rows).
    std::string getMaxChallengeIdByChapterAndIndex(long long chapter, long long gate) const;
    // The gate's star level: its stages' stars added and divided by their count, rounded down; 0 for a gate
    // without rows.
    long long getMaxChallengeStar(long long chapter, long long gate) const;
    // The drops the stage panels show, one reward item "type_1_id" a drop type other than 0; {"-1_1"} for a
    // stage without drop types (a placeholder no reward cell accepts).
    std::vector<std::string> getDrop(const std::string& stageId, bool isElite = false) const;
    // True when the stage's chest was opened (`rewardinfo.arrow` holds 1 for it).
    bool isChestCollected(const std::string& stageId) const;
    // The star-reward state of row 1-4 of a chapter: 0 not earned, 1 to claim, 2 claimed; 0 for a chapter or
    // row the record lacks.
    long long getRewardButtonStatus(bool isElite, long long chapter, long long row) const;
    const nlohmann::json& getAllRewardButtonStatus() const;

    // The chapter of a normal stage counted from 0: the second digit of its id (0 for an id without one).
    static int getGeneralBigChapter(const std::string& stageId);
    // The attacks the stage allows a day (`dayAtkCount` of its stage row); 0 when the table has no row.
    long long getDayAtkCount(const std::string& stageId, bool isElite) const;
    // The attacks left today: the day's attacks less those made, never below 0 (a server that counted
    // more attacks than the table allows leaves none).
    long long getAttacksLeft(const std::string& stageId, bool isElite = false) const;
    // The gate of a normal stage, counted over the whole campaign: digits 3-4 of its id (0 for an id
    // without them).
    static int getGateNumber(const std::string& stageId);

    // "1000" and the elite stage number in two digits.
    static std::string eliteStageId(long long number);

  private:
    Challenge() = default;
    // The stage's row of `spechallengeCfg` (elite) or `challengeCfg` (normal), null when it has none.
    static const nlohmann::json& stageRow(const std::string& stageId, bool isElite);

    nlohmann::json challengeData_ = nlohmann::json::object();
};
