#pragma once
// The server's feature switches for this server: 1 on, 0 closed with its entry shown (a tap refuses),
// -1 closed and hidden. Each reader decides how it takes an absent switch: as off (it asks for 1) or as
// on (it refuses only a switch that is present and not 1).
//
// The first update of an app run stores the country wars' switches in local storage for the background
// reminders; later updates, also after a logout, leave those texts as they are.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

class SwitchRecord {
  public:
    static SwitchRecord& instance();

    void update(const nlohmann::json& record);
    // Empties the record; the once-per-run storage write stays done.
    void clear();
    // Back to the start of the app, the once-per-run write included.
    void reset();

    // The switch's value, or null when the server did not send it.
    const nlohmann::json& get(std::string_view key) const;
    const nlohmann::json& getSwitchRecordData() const;

    // Whether the switch is 1; an absent switch reads as `absentIsOn`.
    bool isOn(std::string_view key, bool absentIsOn) const;
    // Whether the switch is present and -1: the feature's entry is hidden.
    bool isHidden(std::string_view key) const;

  private:
    SwitchRecord();
    ~SwitchRecord();
    std::unique_ptr<nlohmann::json> switchRecordData_;
    bool storedThisRun_ = false;
};
