/*
 * Builds a slot tile from a frame sprite and a name label and turns a finished touch into a
 * callback. The constructor creates both children first, because setPartsType fills them and takes
 * the tile's size from the frame. Touches are filtered by a global disable flag and, inside a
 * list, by the list's touch flag.
 */
#include "app/ui/camp/CampPartButtonNoUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

CampPartButtonNoUi::CampPartButtonNoUi(int partsType, Callback callback) {
    setName("CampPartButtonNoUi");
    auto frame = std::make_shared<engine::Sprite>();
    frame->setName("kuang");
    kuang_ = frame.get();
    addChild(frame);
    auto name = engine::Label::create("", getFont(), kNameFontSize);
    name->setName("nameLabel");
    name->setDimensions({kNameWidth, kNameHeight});
    name->setHorizontalAlignment(engine::TextAlignH::Center);
    name->setAnchorPoint({0, 1});
    name->enableShadow();
    nameLabel_ = name.get();
    addChild(name);
    setPartsType(partsType);
    setCallback(std::move(callback));
}

void CampPartButtonNoUi::setPartsType(int partsType) {
    partsType_ = partsType;
    loadTextureForSprite(kuang_, kFrame);
    // Read after the texture is loaded: a 90 by 90 frame gives a 90 by 90 tile with the frame
    // centred at (45, 45).
    const engine::Size size = kuang_->contentSize();
    setContentSize(size);
    kuang_->setPosition(size.width / 2, size.height / 2);
    nameLabel_->setString(getlocal("parts_type_" + std::to_string(partsType)));
    nameLabel_->setPosition(0, -kNameDrop);
}

void CampPartButtonNoUi::setCallback(Callback callback) {
    callback_ = std::move(callback);
    // An empty callback leaves the touch settings as they are; touched then ignores the touch.
    if (!callback_) return;
    setTouchEnabled(true);
    setSwallowTouches(false);
    addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) { touched(type); });
}

bool CampPartButtonNoUi::inList() const {
    for (const engine::Node* node = this; node; node = node->parent())
        if (isListViewCell(*node)) return true;
    return false;
}

void CampPartButtonNoUi::touched(engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended || !callback_) return;
    if (buttonGlobalDisable) return;
    if (inList() && !listViewGlobalTouchBegin) return;
    callback_();
}
