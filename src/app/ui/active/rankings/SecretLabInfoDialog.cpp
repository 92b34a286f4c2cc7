/*
 * Turns a variant number into a tabbed reward dialog by way of a fixed table, which says how many
 * tabs there are, which SecretLabRewardUi list each one shows and whether the lists are made up
 * front. The constructor stores the number, init() adapts the layout to it and binds the buttons
 * to lists, and bindLocalString() takes the button texts from the same table. Both accept a number
 * outside the table, and then no tabs are bound. The ship picture and the tap handler get their
 * ship from featuredShip(), which reads it from the configuration at each call.
 */
#include "app/ui/active/rankings/SecretLabInfoDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Tank.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/active/rankings/SecretLabRewardUi.h"
#include "app/ui/handBook/HandBookInfoDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, SecretLabInfoDialog, std::optional<int>);

static const DevOpener devOpener{"SecretLabInfoDialog",
                                 {.arguments = {{"variant", DevOpener::Kind::Number, true}}}};

namespace {

constexpr int kSecretLab = 1;
constexpr int kLuckyTurn = 3;

}  // namespace

// Variants count from 1 while the table counts from 0, so 3 gives table[2], the one with lists 6,
// 7 and 8. Anything outside 1 to 3 gives null, which callers must check. The pointer leads into a
// static table and stays valid after the call.
const SecretLabInfoDialog::Variant* SecretLabInfoDialog::variantOf(int variant) {
    static const std::vector<Variant> table = {
        {{{0, "secretlablab2"}, {1, "secretlablab6"}}, true},
        {{{2, "gunnerTabName1"}, {3, "gunnerTabName2"}, {4, "gunnerTabName3"}, {5, "gunnerTabName4"}}, false},
        {{{6, "secretlablab6"}, {7, "lucktoturnluxuryawards"}, {8, "lucktoturngeneralreward"}}, false},
    };
    if (variant < 1 || variant > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(variant - 1)];
}

// Follows two links: `paperId` of the activity's configuration names a paperCfg record, and that
// record's `tankId` is the result as text.
std::string SecretLabInfoDialog::featuredShip() {
    const nlohmann::json& paper = engine::member(ActivityCfg::instance().getCfgByKey("secretlab"), "paperId");
    const auto id = idText(paper);
    return id ? engine::valueText(engine::member(paperCfg::get(*id), "tankId")) : "";
}

SecretLabInfoDialog::SecretLabInfoDialog(std::optional<int> variant)
    : BaseDialog(uiPath("active", "SecretLabInfoDialog")), variant_(variant.value_or(kSecretLab)) {
    FLEET_HANDLERS(SecretLabInfoDialog, tankInfoButtonClick);
}

void SecretLabInfoDialog::bindLocalString() {
    // A tab's place in the variant is also its place in kTabButtons, so a variant can hold at most
    // four tabs before this index runs past the array.
    if (const Variant* variant = variantOf(variant_))
        for (std::size_t i = 0; i < variant->tabs.size(); ++i)
            setLocalStringForButton(kTabButtons[i], variant->tabs[i].textKey);
    if (variant_ == kSecretLab) setLocalStringForLabel("clickLook", "secretlablab5");
    if (variant_ == kLuckyTurn) setLocalStringForLabel("noteslabe", "lucktoturnbonustips");
}

void SecretLabInfoDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(frameUi()))
        frame->setTitle(getlocal("secretlablab2"));
    setShown(findField("noteslabe"), false);
    const Variant* variant = variantOf(variant_);
    if (variant_ != kSecretLab) {
        setShown(findField("tanksprite"), false);
        setShown(findField("clickLook"), false);
    }
    if (variant_ == kLuckyTurn) {
        setShown(findField("tankInfoButton"), false);
        setShown(findField("noteslabe"), true);
    }
    if (variant_ == kSecretLab)
        if (auto* ship = field<engine::Sprite>("tanksprite"); ship && !featuredShip().empty())
            PlatformManager::instance().loadTextureForSprite(*ship, Tank::getTankXImage(featuredShip()));
    auto* strip = field("tabPanel");
    auto* content = field("rewardUI");
    // Without a known variant or either container, tabs_ stays null and tabs() returns null; the
    // title and the visibility changes above are already made.
    if (!variant || !strip || !content) return;
    tabs_ = std::make_unique<TabViewComponent>(*strip, *content);
    for (std::size_t i = 0; i < std::size(kTabButtons); ++i) {
        auto* button = field<engine::Widget>(kTabButtons[i]);
        if (!button) continue;
        // The first variant has two tabs, so the buttons at places 2 and 3 are hidden here and
        // bound to nothing.
        if (i >= variant->tabs.size()) {
            button->setVisible(false);
            continue;
        }
        // Copied into a local so that the factory below holds the plain number; it can run long
        // after init() has returned.
        const int list = variant->tabs[i].list;
        if (variant->buildAtOnce)
            tabs_->bindTabAndView(*button, BaseUi::make<SecretLabRewardUi>(list));
        else
            tabs_->bindTabAndView(*button,
                                  TabViewComponent::Factory([list]() -> std::shared_ptr<engine::Node> {
                                      return BaseUi::make<SecretLabRewardUi>(list);
                                  }));
    }
    // Comes after the loop because the first button has to be bound before its tab can be
    // selected.
    if (auto* first = field<engine::Widget>(kTabButtons[0])) tabs_->switchTab(first->name());
    tabs_->resizeButton();
}

void SecretLabInfoDialog::tankInfoButtonClick() {
    // init() does not hide this button for variant 2, so the check makes a tap there do nothing.
    if (variant_ != kSecretLab) return;
    const std::string ship = featuredShip();
    if (ship.empty()) return;
    BaseUi::make<HandBookInfoDialog>(ship)->show();
}
