#pragma once
// The pixel sizes the game's pictures have, for pictures that are not there. A node that takes its size
// from its picture (a sprite, a button, an image, a loading bar) takes the size its picture would have, so
// that layouts, hit boxes, centring and text fitting work as they will with the art, and the renderer
// draws a placeholder of that size.
//
// A name is looked up without a leading "#" and without its file ending: "a/b.png", "a/b.webp" and
// "#a/b.png" share one entry, since layouts name a picture by one ending and load it by another. A picture
// of a language folder may be listed once for every language, with "*" for the language code
// ("languageRes/*/logo.png"). A missing picture the table does not know takes kDefaultSize and is logged
// once.
//
// An entry may say "clear" after its size: the picture is a transparent hit area (the look of a button
// that only takes taps over what lies beneath it), and its placeholder is an outline that hides nothing.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

class PictureSizes {
  public:
    static constexpr Size kDefaultSize{64, 64};

    // A picture's size, and whether it is a transparent hit area.
    struct Entry {
        Size size;
        bool clear = false;
    };
    using Table = std::unordered_map<std::string, Entry>;

    static PictureSizes& instance();

    // The sizes of `table`, a JSON object of picture name to [width, height] or [width, height, "clear"]
    // in pixels, by key. An entry of another form is logged (naming `source`) and left out.
    static std::shared_ptr<const Table> parse(const nlohmann::json& table, const std::string& source);
    // Replaces the table with `sizes`, which may be shared with a cache.
    void use(std::shared_ptr<const Table> sizes);
    void load(const nlohmann::json& table, const std::string& source) { use(parse(table, source)); }
    std::optional<Size> find(std::string_view name) const;
    // Whether the table marks `name` as a transparent hit area.
    bool isClear(std::string_view name) const;
    // The size of `name`, a picture that is not there: its entry, else the default.
    Size sizeOfMissing(const std::string& name);
    std::size_t size() const { return sizes_->size(); }

    // An empty table, nothing logged yet: for tests.
    void reset();

    // The key a name is looked up by.
    static std::string keyOf(std::string_view name);

  private:
    const Entry* lookup(std::string_view name) const;

    std::shared_ptr<const Table> sizes_ = std::make_shared<const Table>();
    std::set<std::string> reported_;
};

}  // namespace engine
