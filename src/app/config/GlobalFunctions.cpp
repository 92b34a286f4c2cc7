#include "app/config/GlobalFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/SessionLink.h"
#include "app/config/ShieldCfg.h"
#include "app/config/WzCfg.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// The server's clock once it is known, the device's until then.
double serverTimeOrDevice() {
    const auto& serverTime = SessionLink::instance().serverTime;
    const long long now = serverTime ? serverTime() : 0;
    return now > 0 ? static_cast<double>(now) : getMS();
}
constexpr const char* kMissingText = "**";
// Timestamps beyond this many seconds from the epoch (about year 33000) are held at it, so no edge value
// reaches the C time functions out of their range.
constexpr double kTimeLimit = 1e12;

long long wholeSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    return static_cast<long long>(std::floor(std::clamp(seconds, -kTimeLimit, kTimeLimit)));
}

std::tm localTime(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::string twoDigits(long long n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", n);
    return buf;
}

std::string withSinglePercents(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        out += value[i];
        if (value[i] == '%' && i + 1 < value.size() && value[i + 1] == '%') ++i;
    }
    return out;
}

// The next code point of `text` at `pos`, advancing `pos`; nothing for bytes that are not UTF-8.
std::optional<char32_t> nextCodePoint(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || pos + length > text.size()) return std::nullopt;
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    pos += length;
    return cp;
}

bool isSpace(char32_t cp) {
    return cp == U' ' || cp == 0x3000 || cp == 0x00A0;
}

// Characters that do not show, or that turn the direction of the text around them.
bool isHidden(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x00AD || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF ||
           (cp >= 0xFFF0 && cp <= 0xFFFF);
}

bool isAllowedAscii(char32_t cp) {
    return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z') || (cp >= U'0' && cp <= U'9') ||
           cp == U'_' || cp == U'-' || cp == U'.' || cp == U' ';
}

bool isSecretKey(std::string key) {
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const char* word : {"password", "passwd", "pwd", "token", "secret"})
        if (key.find(word) != std::string::npos) return true;
    return false;
}

nlohmann::json masked(const nlohmann::json& value) {
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = isSecretKey(it.key()) ? nlohmann::json("***") : masked(*it);
        return out;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value)
            out.push_back(masked(item));
        return out;
    }
    return value;
}
}  // namespace

LocalValue::LocalValue(const nlohmann::json& value) {
    if (value.is_string())
        text_ = value.get<std::string>();
    else if (value.is_number())
        text_ = engine::numberText(value.get<double>());
    else if (!value.is_null())
        text_ = engine::encodeJson(value);
}

std::string getlocal(const std::string& key) {
    const std::string* text = wzCfg().text(getPlatLanguage(), key);
    return text ? *text : kMissingText;
}

std::string getlocal(const std::string& key, const std::vector<LocalValue>& values) {
    const std::string* text = wzCfg().text(getPlatLanguage(), key);
    if (!text) return kMissingText;
    return fillText(*text, values);
}

std::string fillText(const std::string& format, const std::vector<LocalValue>& values) {
    std::string out;
    size_t pos = 0;
    for (const auto& value : values) {
        size_t at = format.find("%s", pos);
        if (at == std::string::npos) break;
        out.append(format, pos, at - pos);
        out += withSinglePercents(value.text());
        pos = at + 2;
    }
    out.append(format, pos, std::string::npos);
    return out;
}

bool getIsExist(const std::string& key) {
    return wzCfg().text(getPlatLanguage(), key) != nullptr;
}

std::string getFont(int kind) {
    if (kind == 1) return playerTextFont;
    std::string font = platCfg().running().text("font");
    return font.empty() ? playerTextFont : font;
}

std::string getPlatLanguage() {
    std::string language = platCfg().running().text("language");
    return language.empty() ? "cn" : language;
}

bool shiled(const std::string& text) {
    return shieldCfg().blocks(getPlatLanguage(), text);
}

bool checkUserName(const std::string& text) {
    std::vector<char32_t> points;
    size_t pos = 0;
    while (pos < text.size()) {
        auto cp = nextCodePoint(text, pos);
        if (!cp || isHidden(*cp) || (*cp < 0x80 && !isAllowedAscii(*cp))) return false;
        points.push_back(*cp);
        if (points.size() > 15) return false;
    }
    return !points.empty() && !isSpace(points.front()) && !isSpace(points.back());
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

void ptb(const nlohmann::json& value) {
    if (DEBUG == 0) return;
    engine::log(masked(value).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

long long getRandomInt(double low, double high) {
    double pick = engine::Random::current().between(low, high);
    if (std::isnan(pick)) return 0;
    return std::llround(std::clamp(pick, -9.0e18, 9.0e18));
}

double getMS() {
    return engine::Clock::current().now();
}

void sendLog(const std::string& message, const std::string& level) {
    engine::log("[", level, "] ", message);
}

long long get0ClockTs(double timestamp) {
    return engine::localDayStart(static_cast<double>(wholeSeconds(timestamp)));
}

std::string formatSecond(double seconds) {
    long long s = std::max(0LL, wholeSeconds(seconds));
    long long days = s / 86400;
    s %= 86400;
    std::string clock = twoDigits(s / 3600) + ":" + twoDigits(s / 60 % 60) + ":" + twoDigits(s % 60);
    return days > 0 ? getlocal("time_day", {days}) + " " + clock : clock;
}

std::string activityTime(double seconds) {
    return formatSecond(seconds);
}

std::string formatTimeStamp(double timestamp) {
    long long t = wholeSeconds(timestamp);
    double now = serverTimeOrDevice();
    std::tm local = localTime(t);
    const std::string clock = clockText(static_cast<double>(t));
    if (get0ClockTs(static_cast<double>(t)) == get0ClockTs(now)) return clock;
    return twoDigits(local.tm_mon + 1) + "-" + twoDigits(local.tm_mday) + " " + clock;
}

std::string formatDayStamp(double timestamp) {
    std::tm local = localTime(wholeSeconds(timestamp));
    return std::to_string(local.tm_year + 1900) + "-" + twoDigits(local.tm_mon + 1) + "-" +
           twoDigits(local.tm_mday);
}

std::string weekdayText(double timestamp, const std::string& prefix) {
    return getlocal(prefix + std::to_string(localTime(wholeSeconds(timestamp)).tm_wday));
}

std::string weekdaysText(const std::vector<double>& starts) {
    std::string days;
    for (double start : starts) {
        if (!days.empty()) days += ",";
        days += weekdayText(start);
    }
    return days;
}

std::string clockText(double timestamp) {
    const std::tm local = localTime(wholeSeconds(timestamp));
    return twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min);
}

std::string plainClockText(double timestamp) {
    const std::tm local = localTime(wholeSeconds(timestamp));
    return std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min);
}

int localHour(double timestamp) {
    return localTime(wholeSeconds(timestamp)).tm_hour;
}

std::string getDifferenceTime(double timestamp) {
    double now = serverTimeOrDevice();
    long long elapsed = wholeSeconds(now) - wholeSeconds(timestamp);
    if (elapsed < 60) return getlocal("time_justNow");
    if (elapsed < 3600) return getlocal("time_minutesAgo", {elapsed / 60});
    if (elapsed < 86400) return getlocal("time_hoursAgo", {elapsed / 3600});
    return getlocal("time_daysAgo", {elapsed / 86400});
}

std::string utilsNumTranslateThousand(double number) {
    if (!std::isfinite(number)) return "0";
    double whole = std::trunc(number);
    double size = std::fabs(whole);
    if (size < 1e5) return engine::numberText(whole);
    if (size < 1e8) return engine::numberText(std::trunc(whole / 1e3)) + "K";
    return engine::numberText(std::trunc(whole / 1e6)) + "M";
}
