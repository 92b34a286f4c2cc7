#pragma once
// The signed-in player: the server's user record (level, currencies, stored oil and plunder attempts with
// their regeneration start times, tutorial step, country, portrait, alliance) and the values the login
// flow sets on the client (account, binding and device ids). Oil and plunder attempts regenerate here
// between replies from the server time; the highest level ever seen on the device is kept in local
// storage under "maxPlayerLevel" for the background reminders.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/TutorialStep.h"

class Player {
  public:
    static Player& instance();

    // Takes the user record whole; see the source for the order of its effects.
    void update(const nlohmann::json& record);
    // The logout reset: the record and every account identifier go; the device's maximum level and the
    // held `addmsg` stay.
    void clear();
    // Back to the state at the start of the app, the cached maximum level included.
    void reset();

    // The user record's value under `key`, or null.
    const nlohmann::json& get(std::string_view key) const;
    void set(const std::string& key, const nlohmann::json& value);
    // The record's fields in the one reading every screen uses: a number, or a text that holds one
    // (the server sends some as "12"), without its fraction; 0 when the field is absent or holds
    // anything else.
    long long level() const;
    long long vip() const;
    long long gem() const;
    long long gold() const;
    long long uid() const;
    long long country() const;
    long long exp() const;
    long long warpoint() const;
    // The alliance id; 0 outside an alliance.
    long long mygid() const;
    // The camp the server recommends to a new player.
    long long randCountry() const;
    // The registration and the last login time, in server seconds.
    long long regdt() const;
    long long logindt() const;
    // The oil stored at the server's last word, before what regenerates since (getOil).
    long long oil() const;
    // The gems the player has bought so far.
    long long buyg() const;
    // A flag under the record's `flags`, read as the fields above.
    long long flag(std::string_view name) const;
    // The uid as keys, queries and other replies' ids write it: uid() in decimal; empty when it is 0.
    std::string uidText() const;
    // The name as a label shows it: a text as it stands, a number as its text; empty when absent.
    std::string nickname() const;
    // The id of the ship the player chose to show on the main screen, as nickname(); empty when none.
    std::string favourship() const;
    // The record's "tutorial", the one reading of it that every screen uses.
    TutorialStep tutorial() const;

    void updateAddMsg(const nlohmann::json& msg);
    const nlohmann::json& getMsg() const;

    // Oil and plunder attempts now, regenerated from the stored values and their start times; 0 before
    // the user record has arrived.
    long long getOil() const;
    long long getRobCount() const;
    // Seconds until oil and plunder attempts reach their cap again; 0 at or above it.
    long long getOilFullSeconds() const;
    long long getRobFullSeconds() const;

    // Picture paths. A portrait number outside 1 to 12, or a country outside 1 to 3, gives the default
    // picture (number 1).
    std::string getRoundIcon() const;
    // `pic` null means the own portrait; `type` set gives the head portrait of lists and rankings.
    std::string getIcon(const nlohmann::json& pic, bool type = false) const;
    std::string getIcon() const;
    std::string getCampIcon(const nlohmann::json& country) const;
    std::string getCampIcon() const;

    // A random "first.second" name from the language tables that fits 150 pixels at size 20, or "pl" and
    // the uid when none of 100 tries fits.
    std::string getRandomName() const;

    const std::string& getComponentName() const;
    void setComponentName(const std::string& name);
    std::optional<std::string> getDeviceId() const;
    void setDeviceId(const std::string& id);
    std::optional<std::string> getPid() const;
    void setPid(const std::string& pid);
    const std::string& getPidNoPix() const;
    void setPidNoPix(const std::string& pid);
    const std::string& getBindid() const;
    void setBindid(const std::string& id);
    const std::string& getBindtype() const;
    void setBindtype(const std::string& type);
    const std::string& getFbId() const;
    void setFbID(const std::string& id);
    bool getFirstLogin() const;
    void setFirstLogin(bool first);

  private:
    Player();
    ~Player();
    struct State;
    long long whole(const char* key) const;
    long long regenerated(const char* stored, const char* start, const char* table, const char* cap) const;
    long long fullSeconds(const char* stored, const char* start, const char* table, const char* cap) const;
    std::unique_ptr<State> state_;
};
