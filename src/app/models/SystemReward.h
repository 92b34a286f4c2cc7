#pragma once
// The system rewards that wait for the player in the reward centre: records of [time, reward id, reward
// string, value, title, description, system reward id], in the server's order (reward id 16 marks a
// world-boss reward), and the mailbox (`minfo`, records whose first field is the mail's time, and
// `readtime`, when the player last read it). Each fill lights `REDPOINT_REWARD_STSTEM` while a system
// reward waits and `REDPOINT_REWARD_MAILBOX` while a mail is newer than the read time; the logout puts it
// back to its start.

#include <nlohmann/json.hpp>

class SystemReward {
  public:
    static SystemReward& instance();

    // Takes the reward part: its lists `info` and `minfo` replace the records (anything else empties them).
    void update(const nlohmann::json& part);
    void reset();

    std::size_t getAmount() const { return records_.size(); }
    const nlohmann::json& getSystemRewardData() const { return records_; }
    const nlohmann::json& getMailData() const { return mails_; }
    bool hasUnreadMail() const;

  private:
    SystemReward() = default;

    nlohmann::json records_ = nlohmann::json::array();
    nlohmann::json mails_ = nlohmann::json::array();
    double readTime_ = 0;
};
