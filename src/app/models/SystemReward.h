#pragma once
// The server's copy of what waits for the player in the reward centre, replaced whole by every part that
// a reply brings:
//   - the system rewards that other features grant, records by position [grant time, type, reward string,
//     type value, title, description, sysId] (type 16 marks a world-boss reward);
//   - the mail, records by position [send time, type, title, body, mail id, activity key, values...];
//   - the read time: mail sent after it is unread.
// Records are kept as the server sent them; positions count from 1, as the screens name them. Each part
// lights `REDPOINT_REWARD_STSTEM` while a system reward waits and `REDPOINT_REWARD_MAILBOX` (under
// `REDPOINT_REWARD`) while a mail is unread; nothing else moves these two badges. The logout empties it,
// so the next account never sees this one's mail.

#include <cstddef>
#include <nlohmann/json.hpp>

class SystemReward {
  public:
    static SystemReward& instance();

    // Takes the part {`info`, `minfo`, `readtime`}: a list that is missing (or no list) counts as empty, a
    // missing read time as 0.
    void update(const nlohmann::json& part);
    // Empty lists, read time 0, both badges dark.
    void clear();
    // Back to the start state, badges untouched.
    void reset();

    const nlohmann::json& getSystemRewardData() const { return records_; }
    // The record at position `key` (from 1) with `index` 0 or below, else its value at position `index`;
    // null when either is missing.
    const nlohmann::json& getRewardData(long long key, long long index = 0) const;
    std::size_t getAmount() const { return records_.size(); }

    const nlohmann::json& getMailboxData() const { return mails_; }
    const nlohmann::json& getMailboxRewardData(long long key, long long index = 0) const;
    std::size_t getMailboxAmount() const { return mails_.size(); }
    double getMailboxLookTime() const { return readTime_; }
    bool hasUnreadMail() const;

  private:
    SystemReward() = default;
    static const nlohmann::json& at(const nlohmann::json& list, long long key, long long index);

    nlohmann::json records_ = nlohmann::json::array();
    nlohmann::json mails_ = nlohmann::json::array();
    double readTime_ = 0;
};
