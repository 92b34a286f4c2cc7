/*
 * Holds one JSON record of named constants and gives typed reads of it. load() must run before
 * instance(): it takes the "fields" part of the file and lays the given language's entries over
 * it. The typed readers go through field(), which answers null for an unknown name, and then check
 * the value's shape, so an unfitting constant comes back as nothing, an empty text or an empty
 * list.
 */
#include "app/config/commonCfg.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

namespace {

const char* const kFile = "config/commonCfg.json";

std::unique_ptr<commonCfg>& record() {
    static std::unique_ptr<commonCfg> loaded;
    return loaded;
}

// Needs exactly three whole numbers, each tested as long long before it is narrowed: [255, 128, 0]
// is a colour, while 256 is refused and does not wrap to 0. A number written as 1.0 is refused
// too.
std::optional<commonCfg::Rgb> asRgb(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    std::uint8_t channels[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number_integer()) return std::nullopt;
        auto c = value[i].get<long long>();
        if (c < 0 || c > 255) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(c);
    }
    return commonCfg::Rgb{channels[0], channels[1], channels[2]};
}

std::optional<commonCfg::Point> asPoint(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return std::nullopt;
    return commonCfg::Point{value[0].get<double>(), value[1].get<double>()};
}

// A whole number of a list that an int holds, or nothing.
std::optional<int> asInt(const nlohmann::json& value, std::string_view field) {
    if (!value.is_number_integer()) return std::nullopt;
    auto number = engine::wholeOf(value, field);
    // The range is tested before the cast, so 2147483648 gives nothing, where a bare cast would
    // turn it into a different number.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

// The element at a 1-based place of a list field, or null.
const nlohmann::json& nth(const nlohmann::json& list, int place) {
    // Static, because the function returns a reference that must outlive the call. In a list of 3,
    // places 1 to 3 read indexes 0 to 2, while places 0 and 4 give this null.
    static const nlohmann::json none;
    if (!list.is_array() || place < 1 || static_cast<std::size_t>(place) > list.size()) return none;
    return list[static_cast<std::size_t>(place - 1)];
}

}  // namespace

// Starts from an empty object, so that when the file is missing or malformed, field() still has a
// record to search and finds nothing in it.
commonCfg::commonCfg(const std::string& language)
    : fields_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
    auto text = engine::FileUtils::instance().getStringFromFile(kFile);
    auto doc = text ? engine::decodeJson(*text) : std::nullopt;
    if (!doc || !doc->is_object() || !doc->contains("fields") || !(*doc)["fields"].is_object()) {
        engine::log("commonCfg: ", kFile, text ? " has no \"fields\" record" : " is missing",
                    "; every constant reads as absent");
        return;
    }
    *fields_ = std::move((*doc)["fields"]);
    // The overlay replaces fields whole and does not merge inside them: fields {a: 1, b: {x: 1, y:
    // 2}} under {b: {x: 5}} become {a: 1, b: {x: 5}}, without y. A language that has no record
    // here keeps the plain fields.
    if (auto overlay = doc->find("byLanguage"); overlay != doc->end() && overlay->is_object()) {
        if (auto own = overlay->find(language); own != overlay->end() && own->is_object())
            for (const auto& [name, value] : own->items())
                (*fields_)[name] = value;
    }
}

// Defined here, where nlohmann::json is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
commonCfg::~commonCfg() = default;

// The new record is built before the old one is deleted. References from an earlier load(),
// instance() or field() end with the old record, so callers must fetch them again.
commonCfg& commonCfg::load(const std::string& language) {
    record().reset(new commonCfg(language));
    return *record();
}

bool commonCfg::isLoaded() {
    return record() != nullptr;
}

commonCfg& commonCfg::instance() {
    if (!record()) throw std::logic_error("commonCfg is used before it is loaded");
    return *record();
}

void commonCfg::reset() {
    record().reset();
}

// The reference points into the loaded record and lasts until the next load() or reset(). A field
// that is null in the file looks the same as one that does not exist.
const nlohmann::json& commonCfg::field(const std::string& name) const {
    static const nlohmann::json none;
    auto it = fields_->find(name);
    return it == fields_->end() ? none : *it;
}

std::string commonCfg::text(const std::string& name) const {
    return engine::textOr(field(name));
}

std::optional<commonCfg::Rgb> commonCfg::colour(const std::string& name) const {
    return asRgb(field(name));
}

// Quality 3 reads "colorQuality3". No range is tested here: a quality without such a field gives
// nothing. The other numbered readers below build their names the same way.
std::optional<commonCfg::Rgb> commonCfg::qualityColour(int quality) const {
    return colour("colorQuality" + std::to_string(quality));
}

std::optional<commonCfg::Rgb> commonCfg::qualityBgColour(int quality) const {
    return colour("colorQualityBg" + std::to_string(quality));
}

std::optional<commonCfg::Rgb> commonCfg::countryColour(int country) const {
    return colour("colorCountry" + std::to_string(country));
}

std::string commonCfg::countryColour0x(int country) const {
    return text("colorCountry0x" + std::to_string(country));
}

std::string commonCfg::countryBattleColour0x(int country) const {
    return text("colorCountryForCountryBattle" + std::to_string(country));
}

std::optional<commonCfg::Rgb> commonCfg::countryBattleNodeMark(int country) const {
    return colour("colorCountryForCountryBattleNodeMark" + std::to_string(country));
}

std::string commonCfg::noticeType(const std::string& language, int kind) const {
    const auto& byLanguage = field("noticeType");
    if (!byLanguage.is_object()) return {};
    auto row = byLanguage.find(language);
    if (row == byLanguage.end() || !row->is_object()) return {};
    auto dialog = row->find(std::to_string(kind));
    return dialog == row->end() ? std::string() : engine::textOr(*dialog);
}

std::optional<commonCfg::Point> commonCfg::challengeMapPoint(int index) const {
    return asPoint(nth(field("challengeMapPoint"), index));
}

// Entries that are not text are dropped and the rest keep their order, so a place in the result
// can differ from the place in the file.
std::vector<std::string> commonCfg::officerNurturance() const {
    std::vector<std::string> keys;
    const auto& list = field("officerNurturance");
    if (list.is_array())
        for (const auto& key : list)
            if (key.is_string()) keys.push_back(key.get<std::string>());
    return keys;
}

std::optional<commonCfg::ExpeditionEntry> commonCfg::expeditionEntry(int entry) const {
    const auto& entries = field("expeditionCfg");
    if (!entries.is_object()) return std::nullopt;
    auto it = entries.find(std::to_string(entry));
    // The object test has to come before value(), which throws on any other type. A missing name
    // or image does not drop the entry; that text is read from a null value instead.
    if (it == entries.end() || !it->is_object()) return std::nullopt;
    return ExpeditionEntry{engine::textOr(it->value("name", nlohmann::json())),
                           engine::textOr(it->value("image", nlohmann::json()))};
}

std::vector<int> commonCfg::expeditionList(const std::string& listField) const {
    std::vector<int> entries;
    const auto& list = field(listField);
    if (list.is_array())
        for (const auto& entry : list)
            if (auto number = asInt(entry, listField)) entries.push_back(*number);
    return entries;
}

std::optional<std::string> commonCfg::expeditionSubImage(int stage) const {
    const auto& image = nth(field("expeditionSubCfg"), stage);
    if (!image.is_string()) return std::nullopt;
    return image.get<std::string>();
}

std::vector<commonCfg::RankTab> commonCfg::rank() const {
    std::vector<RankTab> tabs;
    const auto& list = field("rank");
    if (!list.is_array()) return tabs;
    // A tab needs a key and a type that fits an int. One that lacks either is left out, and the
    // others keep their order.
    for (const auto& tab : list)
        if (tab.is_object() && tab.contains("key"))
            if (auto type = asInt(engine::member(tab, "type"), "rank type"))
                tabs.push_back({engine::textOr(engine::member(tab, "key")), *type});
    return tabs;
}

std::optional<commonCfg::Point> commonCfg::tankPoint(const std::string& shipType) const {
    return asPoint(field("tank_" + shipType));
}

std::string commonCfg::buttonImage(const std::string& colour) const {
    const auto& images = field("buttonImage");
    if (!images.is_object()) return {};
    auto it = images.find(colour);
    // An unknown colour, or one whose value is not text, falls back to "red"; when there is no red
    // entry either, the result is empty.
    if (it == images.end() || !it->is_string()) it = images.find("red");
    return it == images.end() ? std::string() : engine::textOr(*it);
}
