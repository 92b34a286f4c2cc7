#pragma once
// What the models take from the rest of the client: the server clock, the language texts, the width of
// a label's text, the toasts, the red-point tree and the level-up report to the phone's platform layer.
// Each is a settable function so that the app object wires the real services at start-up and tests put
// their own in place; until then each has a default of its own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ModelServices {
  public:
    using ServerTime = std::function<long long()>;
    using Text = std::function<std::string(const std::string& key, const std::vector<std::string>& values)>;
    using TextWidth = std::function<double(const std::string& text, double fontSize)>;
    using Toast = std::function<void(const std::string& text)>;
    // Sets a badge key now (no delay) or after `delay` seconds, replacing the key's pending change.
    using RedPoint = std::function<void(const std::string& key, bool on, std::optional<double> delay)>;
    using PowerToast = std::function<void(double change)>;
    using UserReport = std::function<void(const std::string& logType)>;

    // The server time in seconds; the device clock until the central object supplies its own.
    static long long serverTime();
    static void setServerTime(ServerTime serverTime);

    // The text of a language key with its placeholders filled; the key itself until the language tables
    // are wired.
    static std::string text(const std::string& key, const std::vector<std::string>& values = {});
    static void setText(Text text);

    // The width in pixels of `text` as a system-font label of `fontSize`: the engine's text layout with
    // the system font's metrics, unless another measure is set.
    static double textWidth(const std::string& text, double fontSize);
    static void setTextWidth(TextWidth textWidth);

    // Shows a floating toast of `text`; a log line until the toasts are wired.
    static void tips(const std::string& text);
    static void setTips(Toast tips);

    // Sets a badge key of the red-point tree, now or after `seconds`; a later set of the key cancels a
    // pending one. A log line until the tree is wired.
    static void redPoint(const std::string& key, bool on);
    static void redPointLater(const std::string& key, bool on, double seconds);
    static void setRedPoint(RedPoint redPoint);

    // Shows a change of fighting power as the toast that slides in from the top; a log line until wired.
    static void warPointTips(double change);
    static void setWarPointTips(PowerToast warPointTips);

    // Reports the player to the phone's platform layer with a log type ("2" a level reached); a log line
    // until wired.
    static void setLoginUserInfo(const std::string& logType);
    static void setUserReport(UserReport report);

    // Every service back to its default.
    static void reset();
};
