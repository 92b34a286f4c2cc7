#pragma once
// The player's settings as the server keeps them: music and sound-effect switches, battle speed, the
// marks of the optional guides, a notice state, and when a chat ban ends. They belong to the account: the
// logout returns them to their start state, so that an account whose login lacks them never shows the
// previous account's.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

class Setting {
  public:
    static Setting& instance();

    // Takes the settings part: its `info` record and its `banet`.
    void update(const nlohmann::json& part);
    // Empties the settings; the ban's end stays.
    void clear();
    void reset();

    const nlohmann::json& getSettingData() const;
    // 1 when on; 0 also before the settings have arrived.
    double getMusic() const;
    double getSoundeffect() const;
    // The replay speed, 1 or 2: a larger stored speed plays at 2, none stored at 1.
    double getBattlespd() const;
    // The server time at which the chat ban ends; 0 (no ban) when the server sent none.
    double getBanet() const;
    // The guide marks ("lead1" ..., "tankChangeButtonActived", ...), an empty record when absent.
    const nlohmann::json& getGuild() const;
    // Marks the guide done in the local copy, as the server marks it on "setting.setguild"; the mark
    // stands until the account's settings are reset, whatever settings parts arrive meanwhile.
    void setGuildFlag(const std::string& key);
    // `f` of `notice`, 0 when absent.
    double getNoticeState() const;

  private:
    Setting();
    ~Setting();
    void markGuild(const std::string& key);
    struct State;
    std::unique_ptr<State> state_;
};
