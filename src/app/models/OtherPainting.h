#pragma once
// The paintings of the player whose fleet is being viewed, in the record form of `Painting`, with the
// same pictures. Filled by the other-line-up reply; kept until the next viewing replaces it.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "app/models/PaintingRecords.h"

class OtherPainting {
  public:
    static OtherPainting& instance();

    // Takes the part's `info` only.
    void update(const nlohmann::json& data);
    void clear() { records_.clear(); }
    void reset() { records_.clear(); }

    const nlohmann::json& getPaintingBySqlId(const std::string& pid) const { return records_.get(pid); }
    const PaintingRecords& records() const { return records_; }
    std::string getPaintingPic(const std::string& pid) const { return records_.getPaintingPic(pid); }
    std::string getPaintingIcon(const std::string& pid) const { return records_.getPaintingIcon(pid); }
    std::string getTankXImage(const std::string& pid) const { return records_.getTankXImage(pid); }
    std::string getTankMImage(const std::string& pid) const { return records_.getTankMImage(pid); }
    std::string getTankFImage(const std::string& pid) const { return records_.getTankFImage(pid); }
    static std::pair<std::string, int> getPaintingIconById(const nlohmann::json& id) {
        return PaintingRecords::getPaintingIconById(id);
    }

  private:
    OtherPainting() = default;
    PaintingRecords records_;
};
