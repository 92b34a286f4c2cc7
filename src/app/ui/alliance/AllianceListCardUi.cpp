/*
 * Turns the model's alliance list into list cells and lets the player replace that list by a
 * search. Subclasses call createList once and supply makeRow; loadListView then empties the list
 * and adds one cell builder per alliance. A search reply ends in the same loadListView, so the
 * rows always come from the model and not from the reply itself.
 */
#include "app/ui/alliance/AllianceListCardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Alliance.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/EditBox.h"

namespace {
constexpr int kTypedFontSize = 25;
constexpr int kPlaceholderFontSize = 28;
}  // namespace

AllianceListCardUi::AllianceListCardUi(std::string filePath, engine::Size fieldSize)
    : BaseUi(std::move(filePath)), fieldSize_(fieldSize) {
    FLEET_HANDLERS(AllianceListCardUi, serchButtonClick);
}

AllianceListCardUi::~AllianceListCardUi() = default;

void AllianceListCardUi::bindLocalString() {
    setLocalStringForButton("serchButton", "search");
    auto* design = field("allianceID_input");
    // The layout's field is hidden but still needed: its position places the real edit box below.
    setShown(design, false);
    setShown(field("textBGImage"), false);
    auto* bar = field("topContent");
    if (!design || !bar) return;
    inputLabel_ = engine::EditBox::create(fieldSize_, "ccs/UiImages/image9/common_s9_diban1.png",
                                          engine::TextureType::Frame);
    inputLabel_->setName("inputLabel");
    inputLabel_->setInputMode(engine::EditBox::InputMode::SingleLine);
    inputLabel_->setReturnType(engine::EditBox::ReturnType::Done);
    inputLabel_->setFont(getFont(), kTypedFontSize);
    inputLabel_->setPlaceholderFont(getFont(1), kPlaceholderFontSize);
    inputLabel_->setPlaceHolder(getlocal("alliance_search_input"));
    inputLabel_->setMaxLength(kSearchLength);
    // Anchored at the middle of its left edge, so the box grows to the right from the layout
    // field's position.
    inputLabel_->setAnchorPoint({0, 0.5});
    inputLabel_->setPosition(design->position());
    bar->addChild(inputLabel_);
}

void AllianceListCardUi::createList(const std::string& rowClass, const std::string& rowPath) {
    auto* panel = field("listViewContent");
    // Without the panel listView_ stays null and loadListView returns at once.
    if (!panel) return;
    const engine::Size row = BaseUi::getStaticSize(rowClass, rowPath);
    listView_ = ListView::create(*panel, row.width, row.height, 1);
    listView_->setName("listView");
    listView_->setQuickRelease(true);
    listView_->setEmptyMessage(getlocal("empty_message_alliance"));
}

void AllianceListCardUi::loadListView() {
    if (!listView_) return;
    listView_->clear();
    const nlohmann::json& alliances = engine::arrayOr(Alliance::instance().getAlianceList());
    int index = 0;
    for (const nlohmann::json& alliance : alliances) {
        // Stops instead of skipping, because a row finds its record by place: in a list of A,
        // null, B, a skip would number B as 2, where the model holds the null.
        if (!alliance.is_object()) break;
        ++index;
        // The builder may run long after this loop, so it keeps its own copies of the place and
        // the id instead of a reference into the model's list.
        listView_->addCell(
            guarded([this, index, id = engine::member(alliance, "id")]() -> std::shared_ptr<engine::Node> {
                return makeRow(index, id);
            }));
    }
}

void AllianceListCardUi::serchButtonClick() {
    // The box is missing when the layout lacked its field or top bar; there is then no text to
    // search for.
    if (!inputLabel_) return;
    AllianceController::instance().searchAlliance(inputLabel_->text(),
                                                  guarded([this](const engine::Reply&) { loadListView(); }));
}
