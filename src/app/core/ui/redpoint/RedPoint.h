#pragma once
// A badge: the red dot that shows exactly while its key is set in the red-point tree, from the moment it
// enters the scene (taking the key's value at once) until it leaves; off the scene it hears nothing.
// `extend` gives a node of a layout (a sprite or an image) the same behaviour.

#include <memory>
#include <string>

#include "engine/scene/Sprite.h"

class RedPoint : public engine::Sprite {
  public:
    static constexpr const char* kImage = "ccs/UiImages/common/commonPanel_tips_red_1.png";

    static std::shared_ptr<RedPoint> create(const std::string& key);
    // Turns `node` into a badge of `key`, and gives it back.
    static engine::Node& extend(engine::Node& node, const std::string& key);

    explicit RedPoint(std::string key);
    std::string kind() const override { return "RedPoint"; }
    const std::string& key() const { return key_; }

  private:
    std::string key_;
};
