#pragma once
// A player's paintings as a reply sends them, painting instance id (pid) -> record, and the pictures of
// the painting a pid names: the record's `cid` keys its `paintingCfg` row, whose file names the getters
// put behind their folders. `Painting` holds the player's own, `OtherPainting` a viewed player's.
//
// A pid that names no record, or a record whose `cid` names no row, has no pictures: the head icon and
// portrait answer their placeholder files, the ship pictures an empty path (callers then show the ship
// type's own).

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

class PaintingRecords {
  public:
    PaintingRecords();
    ~PaintingRecords();
    PaintingRecords(const PaintingRecords&) = delete;
    PaintingRecords& operator=(const PaintingRecords&) = delete;

    // The head icon and portrait shown when a ship wears no painting or its painting has no row; the two
    // names are spelled differently in the package.
    static constexpr const char* kUnknownIcon = "ccs/BigImages/userIcon/userIcon_img_unkonw.png";
    static constexpr const char* kUnknownPic = "ccs/BigImages/userHead/userHead_img_unknow.png";

    // The painting instance a ship record wears (entry 1 of its `painting`), empty for none.
    static std::string wornBy(const nlohmann::json* ship);

    void set(const nlohmann::json& info);
    void clear();
    const nlohmann::json& all() const { return *records_; }
    // The record of `pid`, or null.
    const nlohmann::json& get(const std::string& pid) const;
    // The `paintingCfg` row of the painting `pid` names, or null.
    const nlohmann::json& rowOf(const std::string& pid) const;

    std::string getPaintingIcon(const std::string& pid) const;
    std::string getPaintingPic(const std::string& pid) const;
    std::string getTankXImage(const std::string& pid) const;
    std::string getTankMImage(const std::string& pid) const;
    std::string getTankFImage(const std::string& pid) const;
    std::string getTankSImage(const std::string& pid) const;

    // By painting id (a `paintingCfg` key): the path and 0, or the placeholder and 1 for 0, an absent id or
    // one without a row.
    static std::pair<std::string, int> getPaintingIconById(const nlohmann::json& id);
    static std::pair<std::string, int> getPaintingPicById(const nlohmann::json& id);
    static std::string getTankSImageById(const nlohmann::json& id);
    // The bitmap font of the painting's name, by its quality.
    static std::string getNameFntById(const nlohmann::json& id);

  private:
    std::unique_ptr<nlohmann::json> records_;
};
