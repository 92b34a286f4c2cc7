/*
 * Fills one bond cell in a single pass while it is bound. The kind decides whether the header
 * panel is filled or hidden, and the body then comes from the bond's config row. The activated
 * flag given by the caller picks the wording, the colour and the plate, and goes on to each ship
 * cell, so a cell keeps the state it was made with.
 */
#include "app/ui/handBook/EntanglementCellUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/entanglementcfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/BondFunc.h"
#include "app/ui/handBook/EntanglementTankCellUi.h"
#include "app/ui/handBook/HandBookText.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, EntanglementCellUi, bool, std::string, int);
static const DevOpener devOpener{"EntanglementCellUi",
                                 {.arguments = {{"activated", DevOpener::Kind::Flag},
                                                {"bondId", DevOpener::Kind::Text},
                                                {"kind", DevOpener::Kind::Number}},
                                  .sample = "true,1,1"}};

namespace {

constexpr const char* kActivePlate = "ccs/UiImages/commonBg/common_img_gaoditiao_2.png";

}  // namespace

EntanglementCellUi::EntanglementCellUi(bool activated, std::string bondId, int kind)
    : BaseUi(uiPath("handBook", "EntanglementCellUi")),
      activated_(activated),
      bondId_(std::move(bondId)),
      kind_(kind) {}

void EntanglementCellUi::bindUiNode() {
    // Only kind 1 has a header; every other value hides that panel and leaves the root at the size
    // the layout gave it. The header accounts for 290 - 225 = 65 units of height.
    if (kind_ == 1) {
        initUi1DataShow();
        if (auto* root = field("rootPanel")) root->setContentSize({kWidth, kWithHeaderHeight});
    } else {
        setShown(field("Panel2"), false);
    }
    initUi2DataShow();
}

void EntanglementCellUi::initUi1DataShow() {
    setLocalStringForLabel("titleLabel1", activated_ ? "entanglementOpen" : "entanglementLock");
}

void EntanglementCellUi::initUi2DataShow() {
    setStringForLabel("titleLabel2", getlocal("entanglementname" + bondId_));
    HandBookText::setColour(field<engine::Label>("titleLabel2"),
                            HandBookText::colour(activated_ ? "colorYellow" : "colorBlue"));
    // An inactive bond keeps the plate that the layout carries.
    if (activated_) loadTextureForImage(field<engine::ImageView>("bottomImage"), kActivePlate);

    const nlohmann::json& row = entanglementcfg::get(bondId_);
    const auto& types = engine::arrayOr(engine::member(row, "effectType"));
    const nlohmann::json& values = engine::member(row, "effectValue");
    // Capped by the number of label pairs: a row with three effect types shows the first two, and
    // a row with none shows none.
    const int effects = static_cast<int>(std::min<std::size_t>(types.size(), kEffectSlots));
    for (int k = 1; k <= effects; ++k) {
        const int type = static_cast<int>(engine::wholeOr(types[k - 1], 0, "effectType"));
        // The types are indexed from 0 but `listAt` is given the slot number itself, so slot 2
        // pairs `types[1]` with `listAt(values, 2)`. A value that is not a number counts as 0.
        const double value = engine::numberOr(listAt(values, k), 0);
        const std::string slot = std::to_string(k);
        auto* name = field<engine::Label>("addLabeltitle" + slot);
        auto* amount = field<engine::Label>("addLabel" + slot);
        setStringForLabel("addLabeltitle" + slot, getlocal("tank_add_type_" + std::to_string(type)));
        setStringForLabel("addLabel" + slot, BondFunc::totalText(type, value));
        setShown(name, true);
        setShown(amount, true);
        // A single bonus stands centred: its name ends and its value begins at the middle.
        if (effects == 1 && name && amount) {
            // Both labels meet at x = 640 / 2 = 320. Only the horizontal anchor and position
            // change, so the layout still sets their height.
            name->setAnchorPoint({1, name->anchorPoint().y});
            name->setPosition(kWidth / 2, name->position().y);
            amount->setAnchorPoint({0, amount->anchorPoint().y});
            amount->setPosition(kWidth / 2, amount->position().y);
        }
    }

    const auto& ships = engine::arrayOr(engine::member(row, "shipId"));
    for (std::size_t k = 0; k < ships.size() && k < static_cast<std::size_t>(kShipSlots); ++k) {
        const auto ship = idText(ships[k]);
        auto* slot = field("tankCell" + std::to_string(k + 1) + "Panel");
        // Skips this ship alone. The panel number follows the place in the config list, so the
        // ships after it do not move up and the gap stays.
        if (!ship || !slot) continue;
        slot->addChild(BaseUi::make<EntanglementTankCellUi>(*ship, activated_));
    }
}
