#pragma once
// Typed reading of one record of a layout file. Each getter returns nothing for an absent key (or null)
// and throws LayoutFormatError, naming the record and the key, for a value of the wrong shape. The reader
// remembers which keys were read, so that a key nobody reads (a typo in a hand-written layout) is
// reported once, when the file is parsed. A look-up builds no text and allocates nothing: keys are
// found as they are given, and those read are remembered by the record's own key.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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
    bool has(std::string_view key) const;

    std::optional<double> number(std::string_view key);
    std::optional<int> integer(std::string_view key);
    // A whole number from `low` to `high`.
    std::optional<int> integer(std::string_view key, int low, int high);
    std::optional<bool> boolean(std::string_view key);
    std::optional<std::string> text(std::string_view key);
    // A resource path of the package: relative, with no "..", "\" or NUL; an empty text is none.
    std::optional<std::string> resourcePath(std::string_view key);
    // [x, y]
    std::optional<engine::Vec2> vec2(std::string_view key);
    // [width, height], neither negative.
    std::optional<engine::Size> size(std::string_view key);
    // [red, green, blue] or [red, green, blue, alpha], each 0 to 255; alpha defaults to 255.
    std::optional<engine::Color4B> colour(std::string_view key);
    // [x, y, width, height]
    std::optional<engine::Rect> rect(std::string_view key);
    // The record under `key`, or nullptr; read it with a reader of its own.
    const nlohmann::json* object(std::string_view key);
    // The list under `key`, or nullptr.
    const nlohmann::json* array(std::string_view key);

    // The keys present that nobody read; keys beginning "_" are notes and never reported.
    std::vector<std::string> unreadKeys() const;

    [[noreturn]] void fail(std::string_view key, const std::string& what) const;

    static bool isSafeResourcePath(const std::string& path);

  private:
    const nlohmann::json* value(std::string_view key);
    std::vector<double> numbers(std::string_view key, const nlohmann::json& list, std::size_t low,
                                std::size_t high);

    const nlohmann::json& record_;
    std::string where_;
    // The record's keys read, by their place in the record.
    std::vector<const std::string*> read_;
};
