/*
 * Offers two places to get more of something, one per row, chosen by a click type from 1 to 6. The
 * type picks the captions in the constructor and the banners in `init`, both from `kTypes`, while
 * the two jump methods map the same number to the dialog to open, so a new type needs an entry in
 * the table and a case in both switches. Jumps go through `open`, which brings up the target and
 * then closes this dialog; a refused feature gate leaves it on screen.
 */
#include "app/ui/commonDialog/CommonGetMoreDialog.h"

#include <array>
#include <nlohmann/json.hpp>

#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonGetMoreDialog, int);
static const DevOpener devOpener{"CommonGetMoreDialog",
                                 {.arguments = {{"clickType", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

// The texts are localization keys and the banners are names of nodes in the layout, which must
// also appear in the lists below to be shown or hidden.
struct ClickType {
    const char* row1Text;
    const char* row2Text;
    const char* row1Banner;
    const char* row2Banner;
};

// Click types 1 to 6.
constexpr std::array<ClickType, 6> kTypes = {{
    {"getMoreParts_1", "getMoreParts_2", "DekaronBOSS", "BuyChest"},
    {"getMoreTech_1", "getMoreTech_2", "PartakeExpedition", "BuyChest"},
    {"getMoreShip_1", "getMoreShip_2", "DekaronBOSS", "CollectionMap_R"},
    {"getMorebullet_1", "getMorebullet_2", "ArenaIntegralExchange", "BuyChest"},
    {"getMoreSkill_1", "getMoreSkill_2", "DekaronBOSS", "medalSp"},
    {"getMoreTechPaper_1", "getMoreTechPaper_2", "PartakeExpedition", "BuyChest"},
}};
// The banners that share each row's place. `init` goes through every name, so the ones not chosen
// are hidden; `CollectionMap` is no type's choice and is hidden for each known type.
const char* const kRow1Banners[] = {"DekaronBOSS", "CollectionMap", "PartakeExpedition",
                                    "ArenaIntegralExchange"};
const char* const kRow2Banners[] = {"BuyChest", "CollectionMap_R", "medalSp"};

// Type 1 is entry 0 and type 6 is entry 5; 0, 7 or a negative number gives null, which callers
// have to test.
const ClickType* typeOf(int clickType) {
    if (clickType < 1 || clickType > static_cast<int>(kTypes.size())) return nullptr;
    return &kTypes[static_cast<std::size_t>(clickType - 1)];
}

}  // namespace

CommonGetMoreDialog::CommonGetMoreDialog(int clickType)
    : BaseDialog(uiPath("commonDialog", "CommonGetMoreDialog")), _ClickType(clickType) {
    const ClickType* type = typeOf(clickType);
    // An unknown type still builds a dialog, with "error" as the key of both captions.
    _1LableFont = type ? type->row1Text : "error";
    _2LableFont = type ? type->row2Text : "error";
}

void CommonGetMoreDialog::init() {
    BaseDialog::init();
    if (const ClickType* type = typeOf(_ClickType)) {
        // The names are compared as strings, because comparing two `const char*` would compare
        // addresses. For an unknown type the banners stay as the layout has them.
        for (const char* name : kRow1Banners)
            if (auto* banner = field(name)) banner->setVisible(std::string(name) == type->row1Banner);
        for (const char* name : kRow2Banners)
            if (auto* banner = field(name)) banner->setVisible(std::string(name) == type->row2Banner);
    }
    setActionType(kPopAction);
}

void CommonGetMoreDialog::bindLocalString() {
    setLocalStringForLabel("labelTitle", "getMore");
    setLocalStringForLabel("battleLabel", _1LableFont);
    setLocalStringForLabel("buyLabel", _2LableFont);
    for (const char* name : {"jump3Button", "jump4Button"}) {
        setLocalStringForButton(name, "into");
        // Measured after the caption is set, so that the button is as large as its localized text.
        if (auto* link = field<engine::Button>(name)) link->setContentSize(link->titleLabel().contentSize());
    }
    // The row buttons act on a touch that ends on them, and on nothing else.
    const std::pair<const char*, void (CommonGetMoreDialog::*)()> rows[] = {
        {"jump3Button", &CommonGetMoreDialog::jump1ButtonClick},
        {"jump3LargeButton", &CommonGetMoreDialog::jump1ButtonClick},
        {"jump4Button", &CommonGetMoreDialog::jump2ButtonClick},
        {"jump4LargeButton", &CommonGetMoreDialog::jump2ButtonClick}};
    // Each row has a small and a large button with the same action, and a button the layout lacks
    // is passed over.
    for (const auto& [name, action] : rows) {
        auto* button = field<engine::Button>(name);
        if (!button) continue;
        button->addTouchEventListener(guarded([this, action](engine::Widget&, engine::TouchEventType event) {
            if (event == engine::TouchEventType::Ended) (this->*action)();
        }));
    }
}

void CommonGetMoreDialog::open(const std::string& opener, const nlohmann::json& args) {
    // Closing may release the last owner of this dialog, so the local pointer keeps it alive until
    // the method returns.
    auto keep = shared_from_this();
    openDialogUi(opener, args);
    close();
}

void CommonGetMoreDialog::jump1ButtonClick() {
    switch (_ClickType) {
        case 1:
        case 6:
            open("ChallengeDialog");
            return;
        case 2: {
            // A refusal returns before `open`, so the player stays in this dialog.
            if (!FeatureGate::enter({.levelKey = "defenseNeedLevel",
                                     .absentLevel = 0,
                                     .levelRefusal = "longMarch_unLockTick"}))
                return;
            open("LongMarchDialog", nlohmann::json::array({"expeditionShowCfg"}));
            return;
        }
        case 3:
            open("ShipExchangeDialog");
            return;
        case 4:
            openArenaShop();
            return;
        case 5:
            open("DefenseOilDialog");
            return;
        default:
            return;
    }
}

void CommonGetMoreDialog::openArenaShop() {
    // The arena's own unlock level gates its shop.
    if (!FeatureGate::enter(
            {.levelKey = "jingjiNeedLevel", .absentLevel = 12, .levelRefusal = "arena_error"}))
        return;
    // The shop opens only after the ranking reply has been checked. If the dialog has left the
    // scene by then, the reply is still handed to `checkServerData`, but no shop opens.
    requests().getranksection(nlohmann::json::object(), [this](const engine::Reply& reply) {
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        // A reply that fails the check leaves this dialog open for another try.
        if (base().checkServerData(reply).first) open("ArenaExchangeDialog");
    });
}

void CommonGetMoreDialog::jump2ButtonClick() {
    // Types 1, 4, 5 and 6 pass "shopButton" to the shop, type 3 opens it without arguments, and
    // type 2 goes to the parts dialog.
    switch (_ClickType) {
        case 1:
        case 4:
        case 5:
        case 6:
            open("ShopNewUiDialog", nlohmann::json::array({"shopButton"}));
            return;
        case 2:
            open("PartsDialog");
            return;
        case 3:
            open("ShopNewUiDialog");
            return;
        default:
            // An unknown type closes the dialog here, whereas the first row's jump ignores it.
            close();
            return;
    }
}
