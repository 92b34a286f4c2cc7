/*
 * Turns a painting into picture paths. A pid leads to its record, the record's `cid` to a config
 * row, and the row's file name is put behind a folder. The getters that take a painting id skip
 * the record and start at the row, so both routes share the same handling of missing ids. The
 * stored records are replaced as a whole, never merged.
 */
#include "app/models/PaintingRecords.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/paintingCfg.h"
#include "engine/core/JsonRead.h"

namespace {
constexpr const char* kPicFolder = "ccs/BigImages/userHead/";

// An id without text, an empty one and "0" all mean no painting and are not looked up in the
// table. The null is static because the function returns a reference, which must outlive the call.
const nlohmann::json& rowById(const nlohmann::json& id) {
    static const nlohmann::json none;
    auto key = idText(id);
    if (!key || key->empty() || *key == "0") return none;
    return paintingCfg::get(*key);
}

// `folder` followed by the row's file `field`, or empty when the row has none.
std::string pathOf(const nlohmann::json& row, const char* folder, const char* field) {
    // A missing and an empty file name both give an empty path. Otherwise a caller would get the
    // bare folder, which is not empty and would defeat the fallback to a placeholder.
    auto file = engine::textOf(engine::member(row, field));
    return file && !file->empty() ? folder + *file : std::string();
}
}  // namespace

PaintingRecords::PaintingRecords() : records_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
PaintingRecords::~PaintingRecords() = default;

// Accepts a null ship. An entry of "0" means nothing is worn and becomes the empty string, so
// callers have one value to test.
std::string PaintingRecords::wornBy(const nlohmann::json* ship) {
    if (!ship) return {};
    auto pid = idText(listAt(engine::member(*ship, "painting"), 1));
    return pid && *pid != "0" ? *pid : std::string();
}

void PaintingRecords::set(const nlohmann::json& info) {
    *records_ = engine::objectOr(info);
}

void PaintingRecords::clear() {
    *records_ = nlohmann::json::object();
}

// The reference points into the stored records, so it must not be kept across `set` or `clear`.
const nlohmann::json& PaintingRecords::get(const std::string& pid) const {
    return engine::member(*records_, pid);
}

// For pid "7" with the record {"cid": "12"} this is the row "12". An unknown pid passes through as
// null: no record, hence no `cid`, hence no row.
const nlohmann::json& PaintingRecords::rowOf(const std::string& pid) const {
    return rowById(engine::member(get(pid), "cid"));
}

std::string PaintingRecords::getPaintingIcon(const std::string& pid) const {
    auto path = paintingCfg::headIcon(rowOf(pid));
    return path.empty() ? kUnknownIcon : path;
}

std::string PaintingRecords::getPaintingPic(const std::string& pid) const {
    auto path = pathOf(rowOf(pid), kPicFolder, "piccorner");
    return path.empty() ? kUnknownPic : path;
}

std::string PaintingRecords::getTankXImage(const std::string& pid) const {
    return pathOf(rowOf(pid), "ccs/BigImages/ship_show/", "pic");
}

std::string PaintingRecords::getTankMImage(const std::string& pid) const {
    return pathOf(rowOf(pid), "ccs/BigImages/ship_card/", "pic_small");
}

std::string PaintingRecords::getTankFImage(const std::string& pid) const {
    return pathOf(rowOf(pid), "ccs/BigImages/ship_fight/", "pic_fight");
}

std::string PaintingRecords::getTankSImage(const std::string& pid) const {
    return pathOf(rowOf(pid), "ccs/BigImages/ship_main/", "pic_main");
}

// The path is filled in either case, so the second value is the caller's sign that it got the
// placeholder.
std::pair<std::string, int> PaintingRecords::getPaintingIconById(const nlohmann::json& id) {
    auto path = paintingCfg::headIcon(rowById(id));
    if (path.empty()) return {kUnknownIcon, 1};
    return {path, 0};
}

std::pair<std::string, int> PaintingRecords::getPaintingPicById(const nlohmann::json& id) {
    auto path = pathOf(rowById(id), kPicFolder, "piccorner");
    if (path.empty()) return {kUnknownPic, 1};
    return {path, 0};
}

// Uses the same folder and field as getTankSImage, but has no placeholder: without a row the path
// is empty.
std::string PaintingRecords::getTankSImageById(const nlohmann::json& id) {
    return pathOf(rowById(id), "ccs/BigImages/ship_main/", "pic_main");
}

std::string PaintingRecords::getNameFntById(const nlohmann::json& id) {
    const auto& quality = engine::member(rowById(id), "quality");
    // Stops a missing row from producing a font name built from null. Quality 4 gives
    // "fntPaintingName4.fnt".
    if (quality.is_null()) return {};
    return "fntPaintingName" + engine::valueText(quality) + ".fnt";
}
