#pragma once
// The toolkit's check box: a box picture (with looks for pressed and disabled) and a tick drawn over it
// while selected (with a disabled look). A tap toggles the selection and reports it; setting the selection
// by code reports nothing. Its size is the box picture's unless it keeps a size of its own.
//
// Drawing: renderParts() gives the box of the current look, then the tick when selected.

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class CheckBox : public Widget {
  public:
    enum class EventType { Selected, Unselected };
    using EventCallback = std::function<void(CheckBox& box, EventType type)>;

    static std::shared_ptr<CheckBox> create(const std::string& box, const std::string& boxSelected,
                                            const std::string& tick, const std::string& boxDisabled,
                                            const std::string& tickDisabled,
                                            TextureType type = TextureType::File);
    CheckBox();

    std::string kind() const override { return "CheckBox"; }
    std::string describe() const override;

    // The box, the box while pressed, the tick, the disabled box, the disabled tick.
    void loadTextures(const std::string& box, const std::string& boxSelected, const std::string& tick,
                      const std::string& boxDisabled, const std::string& tickDisabled,
                      TextureType type = TextureType::File);

    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // The box and tick of the current look; a look without its own picture shows the plain one.
    const NineSliceSprite& currentBox() const;
    const NineSliceSprite& currentTick() const;
    std::vector<const Node*> renderParts() const override;

  protected:
    Size contentNaturalSize() const override { return box_->pictureSize(); }
    void onSizeChanged() override;
    void onTapped() override;

  private:
    std::shared_ptr<NineSliceSprite> box_, boxPressed_, boxDisabled_, tick_, tickDisabled_;
    bool selected_ = false;
    EventCallback eventCallback_;
};

}  // namespace engine
