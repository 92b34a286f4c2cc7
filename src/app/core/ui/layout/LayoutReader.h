#pragma once
// Typed reading of one record of a layout file. Each getter returns nothing for an absent key (or null)
// and throws LayoutFormatError, naming the record and the key, for a value of the wrong shape. The reader
// remembers which keys were read, so that a key nobody reads (a typo in a hand-written layout) is
// reported once, when the file is parsed.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class LayoutFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class LayoutReader {
  public:
    // `where` names the record in messages ("node \"XYN_oldPanel\"").
    LayoutReader(const nlohmann::json& record, std::string where);

    const std::string& where() const { return where_; }
    bool has(const std::string& key) const;

    std::optional<double> number(const std::string& key);
    std::optional<int> integer(const std::string& key);
    // A whole number from `low` to `high`.
    std::optional<int> integer(const std::string& key, int low, int high);
    std::optional<bool> boolean(const std::string& key);
    std::optional<std::string> text(const std::string& key);
    // A resource path of the package: relative, with no "..", "\" or NUL; an empty text is none.
    std::optional<std::string> resourcePath(const std::string& key);
    // [x, y]
    std::optional<engine::Vec2> vec2(const std::string& key);
    // [width, height], neither negative.
    std::optional<engine::Size> size(const std::string& key);
    // [red, green, blue] or [red, green, blue, alpha], each 0 to 255; alpha defaults to 255.
    std::optional<engine::Color4B> colour(const std::string& key);
    // [x, y, width, height]
    std::optional<engine::Rect> rect(const std::string& key);
    // The record under `key`, or nullptr; read it with a reader of its own.
    const nlohmann::json* object(const std::string& key);
    // The list under `key`, or nullptr.
    const nlohmann::json* array(const std::string& key);

    // The keys present that nobody read; keys beginning "_" are notes and never reported.
    std::vector<std::string> unreadKeys() const;

    [[noreturn]] void fail(const std::string& key, const std::string& what) const;

    static bool isSafeResourcePath(const std::string& path);

  private:
    const nlohmann::json* value(const std::string& key);
    std::vector<double> numbers(const std::string& key, const nlohmann::json& list, std::size_t low,
                                std::size_t high);

    const nlohmann::json& record_;
    std::string where_;
    std::set<std::string> read_;
};
