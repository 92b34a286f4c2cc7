#pragma once
// The player's own paintings (paint schemes): the painting records by instance id, with the pictures of a
// worn painting, and the reply's `up1`, `up2` and `handbook` as sent. Per account: the logout returns it
// to its start state.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "app/models/PaintingRecords.h"

class Painting {
  public:
    static Painting& instance();

    void update(const nlohmann::json& data);
    // Empties the paintings and sets `up1` and `up2` to 0; `handbook` stays.
    void clear();
    void reset();

    const nlohmann::json& getAllPaintingInfo() const { return records_.all(); }
    const nlohmann::json& get(const std::string& pid) const { return records_.get(pid); }
    const nlohmann::json& getHandBook() const;
    const nlohmann::json& getUp1() const;
    const nlohmann::json& getUp2() const;
    const PaintingRecords& records() const { return records_; }

    std::string getPaintingIcon(const std::string& pid) const { return records_.getPaintingIcon(pid); }
    std::string getPaintingPic(const std::string& pid) const { return records_.getPaintingPic(pid); }
    std::string getTankXImage(const std::string& pid) const { return records_.getTankXImage(pid); }
    std::string getTankMImage(const std::string& pid) const { return records_.getTankMImage(pid); }
    std::string getTankCardImageById(const std::string& pid) const { return records_.getTankMImage(pid); }
    std::string getTankSImage(const std::string& pid) const { return records_.getTankSImage(pid); }
    std::string getTankMainIamge(const std::string& pid) const { return records_.getTankSImage(pid); }
    std::string getTankFImage(const std::string& pid) const { return records_.getTankFImage(pid); }
    static std::pair<std::string, int> getPaintingIconById(const nlohmann::json& id) {
        return PaintingRecords::getPaintingIconById(id);
    }
    static std::pair<std::string, int> getPaintingPicById(const nlohmann::json& id) {
        return PaintingRecords::getPaintingPicById(id);
    }
    static std::string getTankSImageById(const nlohmann::json& id) {
        return PaintingRecords::getTankSImageById(id);
    }
    static std::string getNameFntById(const nlohmann::json& id) {
        return PaintingRecords::getNameFntById(id);
    }

  private:
    Painting();
    ~Painting();
    PaintingRecords records_;
    struct State;
    std::unique_ptr<State> state_;
};
