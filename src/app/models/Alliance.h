#pragma once
// The player's alliance as the server last sent it, from the `alliance` part of a reply: the own alliance
// record (`alliance_me`), the alliances offered for joining and found by a search (`alliance_list`), the
// player's own membership record (`myguild`: `po` rank, `ctv` contribution points, `nextt`, `info`), the
// member keys in display order and the alliance log (`baselogs`). Each part is replaced whole when a reply
// carries it; a part a reply lacks stays as it was. A part that arrives as [] or null is an empty record
// (or an empty list). The own alliance record is empty while the player belongs to no alliance; the
// screens choose between the own-alliance and the join screen by that.
//
// A reply that says the membership changed (`alliance_chat`) also logs the player into (1) or out of (0)
// the alliance's chat channel with a toast, and closes the join dialog (any value). The chat messages, the
// rebuild of the information tab's log and the join dialog's close belong to other layers: they reach
// the model as hooks, which the alliance screens install once a process.
//
// The account's own data: the logout puts it back to its start, so that the next account never sees this
// one's membership, pending applications or rejoin wait.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Alliance {
  public:
    // The parts, each with a count of its replacements: a screen that lists a part rebuilds its list when
    // the count moves (the part was replaced, whatever its content).
    enum class Part { Me, List, Myguild, Members, Logs };

    struct Hooks {
        // The information tab's log list, rebuilt when a reply brings the log (when the tab exists).
        std::function<void()> reloadLog;
        // Closes the join dialog when it is open.
        std::function<void()> closeJoinDialog;
        // The chat server's login into the player's alliance channel, and its quit.
        std::function<void()> chatLogin;
        std::function<void()> chatLogout;
    };

    static Alliance& instance();
    static void setHooks(Hooks hooks);

    void update(const nlohmann::json& allianceData);
    // Back to the start: no alliance, no list, no membership record, no members, no log.
    void clear();

    // The own alliance record; an empty record when the player has no alliance.
    const nlohmann::json& getAlianceMe() const { return allianceMe_; }
    // The alliance summaries of the join list and the search, in the server's order.
    const nlohmann::json& getAlianceList() const { return allianceList_; }
    // The membership record; null before a reply carried one.
    const nlohmann::json& getMyguildList() const { return myguild_; }
    // The keys of `mds` sorted for display: rank first, then level, fighting strength, the earlier joiner.
    // They stay from the last record that had members, also after the player left.
    const std::vector<std::string>& allianceMembers() const { return members_; }
    // The member records of the current own alliance in display order; a key of `allianceMembers` that
    // the current record lacks is skipped.
    std::vector<std::pair<std::string, const nlohmann::json*>> allianceMemberRecords() const;
    // The alliance log, in the server's order: each entry a list [time, type, values...].
    const nlohmann::json& allianceLogs() const { return logs_; }
    unsigned replacements(Part part) const;

    // The text of a rank 0, 1 or 2 ("alliance_po_<po>"); nothing for any other value.
    static std::optional<std::string> getAlliancePo(const nlohmann::json& po);
    // The language key of a rank's text; nothing for a value other than 0, 1 and 2.
    static std::optional<std::string> rankKey(const nlohmann::json& po);
    // The sciences that the science screen lists.
    static const std::vector<std::string>& getAllianceTechKeys();
    // The own alliance's level of a science: 0 unless the science switch is on, the player belongs to an
    // alliance, the record has `tech` and the science's entry is above 0.
    long long getAllianceTechLevelKeys(const std::string& key) const;
    // The bonus of a science on a base amount: the amount times the science's fraction at its level,
    // rounded down.
    long long getTechValueAdd(const std::string& key, double value) const;
    // The small badge picture of a badge id 1 to 15, of the own alliance's badge without an argument;
    // nothing when neither is a badge id.
    std::optional<std::string> getAlliancePicIcon(
        const std::optional<nlohmann::json>& pic = std::nullopt) const;
    // A badge id as the server sends it (`pic`): a whole number 1 to 15, else nothing, so that no other
    // value becomes part of a picture path.
    static std::optional<int> badgeId(const nlohmann::json& pic);

  private:
    Alliance() = default;
    void sortMembers();
    void membershipChanged(const nlohmann::json& chat);

    nlohmann::json allianceMe_ = nlohmann::json::object();
    nlohmann::json allianceList_ = nlohmann::json::array();
    nlohmann::json myguild_;
    std::vector<std::string> members_;
    nlohmann::json logs_ = nlohmann::json::array();
    unsigned counts_[5] = {};
};
