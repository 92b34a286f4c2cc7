#pragma once
// The client's read-only constants that screens of almost every area read by field name: local storage
// key names, the announcement dialog per language, named colours (triples for labels, six-digit
// hexadecimal codes for rich-text colour tags), quality and country colours, the campaign's small map,
// the expedition hub's entries and orders, the ranking tabs, ship picture points and the message-box
// button images. Built once from "config/commonCfg.json" for the edition's language, whose overlay
// replaces fields (the "tw" edition orders the expedition hub differently).

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class commonCfg {
  public:
    struct Rgb {
        std::uint8_t r = 0, g = 0, b = 0;
        bool operator==(const Rgb&) const = default;
    };
    struct Point {
        double x = 0, y = 0;
        bool operator==(const Point&) const = default;
    };
    struct ExpeditionEntry {
        std::string name;
        std::string image;
    };
    struct RankTab {
        std::string key;
        int type = 0;
        bool operator==(const RankTab&) const = default;
    };

    // Builds the process's record for the edition's language; a second call replaces it.
    static commonCfg& load(const std::string& language);
    // Whether `load` has run; code that may run before the start-up loader (the loading scene's dialogs,
    // the device id) asks this before `instance`.
    static bool isLoaded();
    // The loaded record. Using it before load is a fault of the caller: it throws std::logic_error.
    static commonCfg& instance();
    static void reset();

    ~commonCfg();

    // A field by name; a null value when the record has no such field.
    const nlohmann::json& field(const std::string& name) const;
    // A text field ("ud_deviceId", the "0x" colour codes, "expeditionWorldNpcTipName"); empty when
    // absent or not text.
    std::string text(const std::string& name) const;
    // A colour triple field; nothing when absent or not a triple of 0 to 255.
    std::optional<Rgb> colour(const std::string& name) const;

    // "colorQuality" + quality and "colorQualityBg" + quality, for qualities 1 to 6.
    std::optional<Rgb> qualityColour(int quality) const;
    std::optional<Rgb> qualityBgColour(int quality) const;
    // The country colours for the country number 0 (no country) to 3; the node mark has no country 0.
    std::optional<Rgb> countryColour(int country) const;
    std::string countryColour0x(int country) const;
    std::string countryBattleColour0x(int country) const;
    std::optional<Rgb> countryBattleNodeMark(int country) const;

    // The announcement dialog class for a language and an announcement kind (1 or 2); empty when none.
    std::string noticeType(const std::string& language, int kind) const;
    // The marker point of chapter group `index`, 1 to 10.
    std::optional<Point> challengeMapPoint(int index) const;
    std::vector<std::string> officerNurturance() const;
    // Expedition hub entry 1 to 12.
    std::optional<ExpeditionEntry> expeditionEntry(int entry) const;
    // A list of entry numbers by the name of its field: "expeditionShowCfg", "expeditionPvpCfg",
    // "expeditionSubShowCfg".
    std::vector<int> expeditionList(const std::string& listField) const;
    // The picture of pirate stage 1 to 6.
    std::optional<std::string> expeditionSubImage(int stage) const;
    std::vector<RankTab> rank() const;
    // The picture point "tank_" + ship type.
    std::optional<Point> tankPoint(const std::string& shipType) const;
    // The path prefix of a message-box button's images by colour name; a button without a known colour
    // gets the red images.
    std::string buttonImage(const std::string& colour = "") const;

  private:
    explicit commonCfg(const std::string& language);

    std::unique_ptr<nlohmann::json> fields_;
};
