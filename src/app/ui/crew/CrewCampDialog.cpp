/*
 * Shows the crew of one line-up position as slot heads, with three tabs that follow the selected
 * slot. The crew list and the position live in user fields and are read afresh through tankCrew()
 * and showTankIndex(), while the selected slot is the member selectIndex_. fastTick() does the
 * syncing: it compares slot ids, position and item count with what was shown last, then rebuilds
 * or refills what differs. A tap on a head only moves the selection, and the attribute and replace
 * pages pick that up on the next frame.
 */
#include "app/ui/crew/CrewCampDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/crewBaseCfg.h"
#include "app/config/gameConfig/crewCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Crew.h"
#include "app/models/FeatureGate.h"
#include "app/models/Storage.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/crew/CrewAttributeUi.h"
#include "app/ui/crew/CrewIconHeadCell.h"
#include "app/ui/crew/CrewMemberSpecialtyUi.h"
#include "app/ui/crew/CrewReplaceUi.h"
#include "app/ui/crew/CrewRules.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// Made by name with [{showTb, showIndex, TankIndex}], or with [crew slot] for the first line-up position.
const engine::ClassRegistrar<BaseUi> registrar{
    "CrewCampDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // An object is taken as the full show data; anything else is read as the slot number for
        // position 1.
        const nlohmann::json& first = listAt(args, 1);
        if (first.is_object()) return BaseUi::make<CrewCampDialog>(first);
        return BaseUi::make<CrewCampDialog>(nlohmann::json{{"showTb", CrewRules::crewListOf(1)},
                                                           {"showIndex", engine::wholeOr(first, 1, "slot")},
                                                           {"TankIndex", 1}});
    }};
const DevOpener devOpener{"CrewCampDialog", {.arguments = {{"slot", DevOpener::Kind::Number, true}}}};

namespace {

constexpr const char* kAttributeTab = "attributeButton";
constexpr const char* kSpecialtyTab = "peculiarityButton";
constexpr const char* kReplaceTab = "replaceButton";

// Anything that is not an array becomes four empty slots, so callers can index the result by slot
// without testing for null first.
nlohmann::json fourSlots(const nlohmann::json& crew) {
    return crew.is_array() ? crew : nlohmann::json::array({false, false, false, false});
}

}  // namespace

// The slot is clamped while still a long long, so a huge number cannot wrap when narrowed to int:
// 0 selects slot 1, and a number above kSlots selects the last slot.
CrewCampDialog::CrewCampDialog(const nlohmann::json& showData)
    : BaseDialog(uiPath("crew", "CrewCampDialog")),
      selectIndex_(static_cast<int>(std::clamp<long long>(
          engine::wholeOr(engine::member(showData, "showIndex"), 1, "showIndex"), 1, CrewRules::kSlots))) {
    setUserField(kTankCrewField, fourSlots(engine::member(showData, "showTb")));
    setUserField(kTankIndexField,
                 static_cast<int>(engine::wholeOr(engine::member(showData, "TankIndex"), 1, "TankIndex")));
}

CrewCampDialog::~CrewCampDialog() = default;

nlohmann::json CrewCampDialog::tankCrew() const {
    if (const auto* crew = userFieldAs<nlohmann::json>(kTankCrewField)) return fourSlots(*crew);
    return fourSlots(nullptr);
}

// The constructor stores an int, but a field written as JSON is understood too; position 1 is used
// when neither form is found.
int CrewCampDialog::showTankIndex() const {
    if (const auto* index = userFieldAs<int>(kTankIndexField)) return *index;
    if (const auto* index = userFieldAs<nlohmann::json>(kTankIndexField))
        return static_cast<int>(engine::wholeOr(*index, 1, "showTankIndex"));
    return 1;
}

// Slots count from 1. An empty string means the slot is empty, and the rest of the dialog tests
// for exactly that.
std::string CrewCampDialog::slotCrewId(int slot) const {
    return CrewRules::slotId(listAt(tankCrew(), slot));
}

std::string CrewCampDialog::currentTab() const {
    return tabViewComponent_ ? tabViewComponent_->getCurrentTabName().value_or("") : std::string();
}

// The head array is indexed by the slot number itself, so entry 0 stays unused. The result is null
// for a slot out of range and for one whose head has not been built yet.
CrewIconHeadCell* CrewCampDialog::slotHead(int slot) const {
    return slot >= 1 && slot <= CrewRules::kSlots ? crewHeanIconTB_[static_cast<std::size_t>(slot)].get()
                                                  : nullptr;
}

void CrewCampDialog::init() {
    BaseDialog::init();
    initTabView();
    setDialogOuterOpacityEnabled(false);
    setTouchCloseEnable(false);
    slideIn();
    // Swallowing keeps a tap on the background from also reaching the screen beneath.
    if (auto* background = dynamic_cast<engine::Widget*>(findField("dialogBackground"))) {
        background->setTouchEnabled(true);
        background->setSwallowTouches(true);
    }
    if (auto* root = dynamic_cast<engine::Widget*>(findField("rootPanel"))) root->setTouchEnabled(false);
}

void CrewCampDialog::bindLocalString() {
    setLocalStringForLabel("attributeLable", "crew_MemberAttribute");
    setLocalStringForLabel("peculiarityLable", "crew_MemberSpecialty");
    setLocalStringForLabel("replaceLable", "crew_MemberReplace");
}

// Without both panels there is no tab view, which is why the other methods test tabViewComponent_.
// The page pointers likewise stay null until their builder has run.
void CrewCampDialog::initTabView() {
    auto* tabs = field("topMenuPanel");
    auto* content = field("leftPanel");
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    tabViewComponent_->bindTabAndView(kAttributeTab, [this]() -> std::shared_ptr<engine::Node> {
        AttributeUi_ = BaseUi::make<CrewAttributeUi>();
        return AttributeUi_;
    });
    tabViewComponent_->bindTabAndView(kSpecialtyTab, [this, weak]() -> std::shared_ptr<engine::Node> {
        peculiartyUi_ = BaseUi::make<CrewMemberSpecialtyUi>(
            [this, weak] {
                // The source reads selectIndex_ at each call, so one page serves whichever slot is
                // selected. The weak pointer is locked before any member is touched: a call after
                // the dialog is destroyed gives an empty id.
                return std::pair{weak.lock() ? slotCrewId(selectIndex_) : std::string(), 1};
            },
            true, false);
        return peculiartyUi_;
    });
    tabViewComponent_->bindTabAndView(kReplaceTab, [this]() -> std::shared_ptr<engine::Node> {
        replaceUi_ = BaseUi::make<CrewReplaceUi>();
        return replaceUi_;
    });
    // An empty slot has no member to describe, so it opens on the replace list.
    tabViewComponent_->switchTab(slotCrewId(selectIndex_).empty() ? kReplaceTab : kAttributeTab);
}

// The layout position is read first because it is the end point of the move. With y 0 and a height
// of 640, the root is put at y 640 and comes down to 0 within kSlideSeconds.
void CrewCampDialog::slideIn() {
    auto* root = findField("rootPanel");
    if (!root) return;
    const engine::Vec2 place = root->position();
    root->setPosition(place.x, place.y + root->contentSize().height);
    root->runAction(std::make_shared<engine::MoveTo>(kSlideSeconds, place));
}

void CrewCampDialog::SetSwitchNumber(int index) {
    if (!tabViewComponent_) return;
    tabViewComponent_->switchTab(index == 1 ? kAttributeTab : index == 2 ? kSpecialtyTab : kReplaceTab);
}

// Records the slot and position it fills for, so that fastTick() refills only when one of them
// changes. Both records start at 0, which selectIndex_ never is, so the first frame with a replace
// page always fills it.
void CrewCampDialog::refillReplace() {
    filledSlot_ = selectIndex_;
    filledPosition_ = showTankIndex();
    if (replaceUi_) replaceUi_->updateListView(filledSlot_, filledPosition_);
}

void CrewCampDialog::fastTick(double) {
    const std::string selected = slotCrewId(selectIndex_);
    if (peculiartyUi_) {
        if (auto* column = findField("righePanel"); column && peculiartyUi_->parent()) {
            const engine::Size column_size = column->contentSize();
            // Centres the page vertically on the right-hand column. The two have different
            // parents, so the column's centre goes through world space into the page's parent; a
            // centre at y 300 there and a page height of 400 give y 100. The x is left alone.
            const engine::Vec2 centre =
                column->convertToWorldSpace({column_size.width / 2, column_size.height / 2});
            const double y = peculiartyUi_->parent()->convertToNodeSpace(centre).y;
            peculiartyUi_->setPosition(peculiartyUi_->position().x,
                                       y - peculiartyUi_->contentSize().height / 2);
        }
    }
    // The page is handed the member on every frame, so moveSelection() need not tell it about a
    // new slot; 0 takes the place of the id for an empty slot.
    if (AttributeUi_) {
        if (selected.empty())
            AttributeUi_->initDataUi(0, 1, true);
        else
            AttributeUi_->initDataUi(selected, 1, true);
    }
    if (replaceUi_ && (filledSlot_ != selectIndex_ || filledPosition_ != showTankIndex())) refillReplace();
    // This is the only place that calls rebuildSlot(), so the first heads come from here as well
    // as the later changes.
    for (int slot = 1; slot <= CrewRules::kSlots; ++slot)
        onValueChange("slot" + std::to_string(slot), slotCrewId(slot), [this, slot] { rebuildSlot(slot); });
    // Only the replace tab can serve an empty slot, so the other two are left at once. The tip
    // depends on whether the player owns a member for this post: with slot 2 empty, an owned
    // member whose pos is 2 selects crew_noCrewTip2. Once the tab has switched, the condition no
    // longer holds, so the tip is not repeated each frame.
    if (selected.empty() && currentTab() != kReplaceTab && tabViewComponent_) {
        bool ownsPost = false;
        for (const auto& [id, record] : engine::objectOr(Crew::instance().getInfo()).items())
            if (engine::wholeOr(engine::member(crewCfg::get(id), "pos"), 0, "pos") == selectIndex_)
                ownsPost = true;
        CommonDialogTool::tips(getlocal(ownsPost ? "crew_noCrewTip2" : "crew_noCrewTip"));
        tabViewComponent_->switchTab(kReplaceTab);
        // The refill check above has already run in this frame, and the switch may have only now
        // built the page, so it is filled here directly.
        refillReplace();
    }
    const long long items =
        Storage::instance().getItemNumById(engine::valueText(crewBaseCfg::get("skillNeedItem")));
    onValueChange("items", items,
                  [this, items] { setStringForLabel("itemNumberLable", std::to_string(items)); });
    setShown(findField("itemAllNumberBG"), currentTab() == kSpecialtyTab);
}

// The old head must be unmarked before selectIndex_ changes, since that index is what finds it. An
// empty slot passes false for redrawSpecialties, because the next fastTick() moves to the replace
// tab anyway.
void CrewCampDialog::moveSelection(int slot, bool redrawSpecialties) {
    if (auto* previous = slotHead(selectIndex_)) previous->setSelected(false);
    selectIndex_ = slot;
    if (auto* head = slotHead(slot)) head->setSelected(true);
    if (redrawSpecialties && peculiartyUi_) peculiartyUi_->updateShow();
}

// Runs when a slot's id changes and replaces everything in its panel, the lock mark included. The
// specialty page is refreshed first, even when the panel is missing.
void CrewCampDialog::rebuildSlot(int slot) {
    if (peculiartyUi_) peculiartyUi_->updateShow();
    auto* panel = field("crew" + std::to_string(slot) + "Panel");
    if (!panel) return;
    panel->removeAllChildren();
    const std::string id = slotCrewId(slot);
    CrewIconHeadCell::Params params;
    params.pos = slot;
    std::shared_ptr<CrewIconHeadCell> head;
    if (!id.empty()) {
        params.type = 1;
        params.id = id;
        auto pick = guarded([this, slot] {
            if (slot != selectIndex_) moveSelection(slot, true);
        });
        head = CrewIconHeadCell::create(params, pick);
    } else {
        params.type = 0;
        auto unlock = guarded([this, slot] {
            // A tap on an empty slot must pass the level gate before it can select the slot; on
            // refusal the selection stays where it was.
            if (!FeatureGate::enter(
                    {.level = CrewRules::slotUnlockLevel(slot), .levelRefusal = "buildingOpenlevelUnlock"}))
                return;
            if (slot == selectIndex_) return;
            moveSelection(slot, false);
        });
        head = CrewIconHeadCell::create(params, unlock);
    }
    crewHeanIconTB_[static_cast<std::size_t>(slot)] = head;
    // The new head is created unselected, so the marks are set again from selectIndex_; slots
    // without a head yet are skipped.
    for (int other = 1; other <= CrewRules::kSlots; ++other)
        if (auto* cell = slotHead(other)) cell->setSelected(other == selectIndex_);
    head->setScale(kHeadScale);
    head->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    panel->addChild(head);
    // Only an empty slot can carry the lock: a seated member is shown without it whatever the
    // level.
    if (id.empty() && !FeatureGate::check({.level = CrewRules::slotUnlockLevel(slot)}).open()) {
        auto lock = PlatformManager::instance().createSprite(std::string(kLockMark));
        lock->setName("lockMark");
        lock->setScale(kLockScale);
        lock->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
        panel->addChild(lock);
    }
}
