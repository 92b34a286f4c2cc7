#pragma once
// The text of one alliance log entry, as the information tab lists it: the entry is a list [time, type,
// values...]; the language text "alliance_log<type>" (type 11 with a seventh element: "alliance_log11_2")
// takes the time's month, day, hour and minute in the device's local time, two digits each, then the
// values its type shows. Every value from the entry is escaped for the rich text it becomes, so a name
// shows as typed; the language text's own colour tags stay. A type outside 1 to 12 gives an empty text;
// a missing element an empty value.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace AllianceLogText {

// Month, day, hour and minute of a server time in local time, each in two digits.
std::vector<std::string> timeValues(long long seconds);
std::string line(const nlohmann::json& entry);
// One entry of the donation log, [name, time, kind, -, construction]: "alliance_donationLog" with the
// time's four values, the donor's name (escaped) and the construction gained (the fifth element when
// present, else the kind's in the donation table; empty for a kind the table lacks).
std::string donationLine(const nlohmann::json& entry);

}  // namespace AllianceLogText
