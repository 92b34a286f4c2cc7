/*
 * Keeps a table of picture sizes by name and answers queries from it. Names pass through keyOf
 * both when the table is parsed and when it is searched, so the two sides agree whatever the file
 * ending. use swaps in a whole new table, and find, isClear and sizeOfMissing all go through
 * lookup.
 */
#include "engine/media/PictureSizes.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

constexpr std::string_view kLanguageFolder = "languageRes/";
constexpr std::string_view kClear = "clear";

// Zero, negative, non-finite and non-numeric values all count as no size.
std::optional<double> positive(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || number <= 0) return std::nullopt;
    return number;
}

}  // namespace

PictureSizes& PictureSizes::instance() {
    static PictureSizes sizes;
    return sizes;
}

namespace {
const ResetRegistry::Entry kReset{"PictureSizes", ResetRegistry::Layer::Engine,
                                  [] { PictureSizes::instance().reset(); }};
}  // namespace

std::string PictureSizes::keyOf(std::string_view name) {
    if (!name.empty() && name.front() == '#') name.remove_prefix(1);
    const auto slash = name.find_last_of('/');
    // The search starts after the last slash, so dots in folder names survive: "#a.b/c.d.png"
    // becomes "a.b/c".
    const auto dot = name.find('.', slash == std::string_view::npos ? 0 : slash + 1);
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

// The result is never null: a table of the wrong kind gives an empty one, and a bad entry is
// logged and left out. Names that reduce to the same key overwrite each other.
std::shared_ptr<const PictureSizes::Table> PictureSizes::parse(const nlohmann::json& table,
                                                               const std::string& source) {
    auto sizes = std::make_shared<Table>();
    if (!table.is_object()) {
        log("picture sizes: ", source, " is not a JSON object; no sizes are known");
        return sizes;
    }
    for (const auto& [name, value] : table.items()) {
        std::optional<double> width, height;
        // The length is checked first, so value[2] is read only when it exists.
        const bool clear = value.is_array() && value.size() == 3 && value[2].is_string() &&
                           value[2].get_ref<const std::string&>() == kClear;
        if (value.is_array() && (value.size() == 2 || clear)) {
            width = positive(value[0]);
            height = positive(value[1]);
        }
        if (!width || !height) {
            log("picture sizes: ", source, ": \"", name,
                "\" needs [width, height] or [width, height, \"clear\"] in pixels; left out");
            continue;
        }
        (*sizes)[keyOf(name)] = {{*width, *height}, clear};
    }
    return sizes;
}

// The table must not be null, since lookup dereferences it unchecked. Entry pointers from the old
// table must not be kept past this call.
void PictureSizes::use(std::shared_ptr<const Table> sizes) {
    sizes_ = std::move(sizes);
    reported_.clear();
}

const PictureSizes::Entry* PictureSizes::lookup(std::string_view name) const {
    std::string key = keyOf(name);
    auto it = sizes_->find(key);
    if (it == sizes_->end()) {
        // A language's picture is listed once for all languages.
        const auto folder = key.find(kLanguageFolder);
        // A failed search carries npos through to end, which skips the second lookup.
        const auto start = folder == std::string::npos ? folder : folder + kLanguageFolder.size();
        const auto end = start == std::string::npos ? start : key.find('/', start);
        if (end != std::string::npos) it = sizes_->find(key.replace(start, end - start, "*"));
    }
    return it == sizes_->end() ? nullptr : &it->second;
}

std::optional<Size> PictureSizes::find(std::string_view name) const {
    const Entry* entry = lookup(name);
    if (!entry) return std::nullopt;
    return entry->size;
}

bool PictureSizes::isClear(std::string_view name) const {
    const Entry* entry = lookup(name);
    return entry && entry->clear;
}

Size PictureSizes::sizeOfMissing(const std::string& name) {
    if (auto size = find(name)) return *size;
    // Reported by key, so "a.png" and "a.jpg" share one log line until the table is replaced.
    if (reported_.insert(keyOf(name)).second)
        log("picture ", name, " is missing and has no size in the table; shown at ", kDefaultSize.width,
            " x ", kDefaultSize.height);
    return kDefaultSize;
}

void PictureSizes::reset() {
    // An empty table instead of null keeps lookup working.
    use(std::make_shared<const Table>());
}

}  // namespace engine
