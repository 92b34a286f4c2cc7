#pragma once
// The global text, time and number functions that every part of the client calls: texts of the edition's
// language, its fonts and language code, the word filter and the name check, splitting, a debug dump, a
// random whole number, the device clock, the start of a day, and the display forms of countdowns, chat
// times, dates, elapsed times and large numbers.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/JsonText.h"

// One value for a placeholder of getlocal: a text as it stands, or a number in the client's number text
// (12, not 12.0).
class LocalValue {
  public:
    LocalValue(const std::string& text) : text_(text) {}
    LocalValue(std::string_view text) : text_(text) {}
    LocalValue(const char* text) : text_(text ? text : "") {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool> && !std::is_same_v<Number, char>)
        LocalValue(Number number)
        : text_(engine::numberText(static_cast<double>(number))) {}
    // A text of server data as it stands, a number in the number text, anything else as JSON.
    LocalValue(const nlohmann::json& value);

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// The text of `key` in the edition's language, or "**" when that language has none (whatever values are
// given). With values, each "%s" of the text, left to right, takes the next value; "%%" in a value stands
// for one "%". Only the text's own placeholders are filled, never one that a value brought in; placeholders
// without a value stay as they are, values without a placeholder are dropped. Without values the text
// comes back as stored, so callers may format it themselves.
std::string getlocal(const std::string& key);
std::string getlocal(const std::string& key, const std::vector<LocalValue>& values);
// A format text that a caller holds (already a language text) filled as getlocal fills its own.
std::string fillText(const std::string& format, const std::vector<LocalValue>& values);

// True exactly when getlocal finds a text for `key`.
bool getIsExist(const std::string& key);

// The edition's font for labels, button titles and input boxes; with kind 1 the font for text that players
// type, which can show any character.
std::string getFont(int kind = 0);

// The edition's language code ("cn", "en", "hk", "jp", "tw", ...), also the folder of its localised
// resources; "cn" when the edition's row names none.
std::string getPlatLanguage();

// True when `text` holds a word of the edition's word filter.
bool shiled(const std::string& text);

// True when `text` is acceptable as a player name: valid UTF-8 of 1 to 15 characters; of the ASCII set only
// letters, digits, "_", "-", "." and inner spaces; no control, invisible or direction-changing characters;
// no space at either end.
bool checkUserName(const std::string& text);

// The pieces of `text` between the occurrences of `separator`, matched as plain text, in order. Empty
// pieces are kept, so fields keep their places; a text without the separator gives itself alone.
std::vector<std::string> Split(const std::string& text, const std::string& separator);

// A readable dump of `value` to the debug console, with passwords, tokens and secrets masked. Release builds
// (DEBUG 0) print nothing.
void ptb(const nlohmann::json& value);

// A random whole number from low to high, both included; the bounds may come in either order and may be
// fractions. Bounds with no whole number between them give the whole number nearest to low.
long long getRandomInt(double low, double high);

// The device's wall clock in seconds since the Unix epoch, with a fraction.
double getMS();

// Reports `message` at `level` ("error", "info", ...) as one line of the client log.
void sendLog(const std::string& message, const std::string& level);

// The timestamp of 00:00:00 local time of the day that holds `timestamp`.
long long get0ClockTs(double timestamp);

// The time each frame of the client's short sheet animations (coins, the war-point plate) is shown, in
// seconds.
inline constexpr double timeGold = 0.08;

// A countdown text: "HH:MM:SS", with the day count in front for a day or more ("2d 03:04:05" in English).
// Fractions are cut off; a negative duration shows as "00:00:00". The last five characters are always the
// minutes and seconds.
std::string formatSecond(double seconds);
// An activity's remaining time, as the activity pages show it: the countdown text of formatSecond.
std::string activityTime(double seconds);

// The time of a chat message: "HH:MM" on the current day, else "MM-DD HH:MM", in local time.
std::string formatTimeStamp(double timestamp);

// The local date of a timestamp: "YYYY-MM-DD".
std::string formatDayStamp(double timestamp);

// The schedule texts of the war screens, in local time. The weekday: the text of `prefix` and the weekday
// digit (0 Sunday to 6 Saturday); the screens name their days under "week" or "allianceAttack_Week".
std::string weekdayText(double timestamp, const std::string& prefix = "week");
// The weekdays of `starts` in list order under "week", joined by ","; empty without starts.
std::string weekdaysText(const std::vector<double>& starts);
// The time of day: "HH:MM".
std::string clockText(double timestamp);
// The time of day as plain numbers: 09:05 as "9:5".
std::string plainClockText(double timestamp);
// The hour of the day, 0 to 23.
int localHour(double timestamp);

// How long ago `timestamp` lies before the server time: just now, minutes, hours or days.
std::string getDifferenceTime(double timestamp);

// A short text of a large whole number: as it is below 100000, in thousands ("123K") below 100000000, else
// in millions ("150M"). Fractions are cut off, never rounded up.
std::string utilsNumTranslateThousand(double number);
