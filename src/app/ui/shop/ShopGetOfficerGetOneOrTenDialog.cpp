/*
 * Offers a single recruit or a ten-recruit of one kind and passes the outcome on. init fills both
 * sides from OfficerRecruit, and the two buttons meet in start, which sends the recruit and, when
 * results arrive, closes the dialog before handing them over. They go to the callback if one was
 * set, else to a result dialog.
 */
#include "app/ui/shop/ShopGetOfficerGetOneOrTenDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/shop/ShopGetOfficerShowDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, ShopGetOfficerGetOneOrTenDialog, int);
static const DevOpener devOpener{"ShopGetOfficerGetOneOrTenDialog",
                                 {.arguments = {{"kind", DevOpener::Kind::Number}}, .sample = "1"}};

ShopGetOfficerGetOneOrTenDialog::ShopGetOfficerGetOneOrTenDialog(int kind)
    : BaseDialog(uiPath("shop", "ShopGetOfficerGetOneOrTenDialog")), kind_(kind) {
    FLEET_HANDLERS(ShopGetOfficerGetOneOrTenDialog, OnceButtonClick, tenButtonClick);
}

void ShopGetOfficerGetOneOrTenDialog::init() {
    BaseDialog::init();
    // Whether the kind has a ten-recruit row decides both the amount and the button, so a side
    // that shows a dash can never be pressed.
    const bool hasTen = OfficerRecruit::tenRow(kind_).has_value();
    const bool free = OfficerRecruit::freeDue(kind_);
    setLocalStringForLabel("onceTitleLable", "shop_officer_get" + std::to_string(kind_));
    setLocalStringForLabel("tenTitleLable", "shop_officer_ten");
    loadTextureForSprite(field<engine::Sprite>("IconDiamond1"), OfficerRecruit::itemIcon(kind_));
    loadTextureForSprite(field<engine::Sprite>("IconDiamond2"), OfficerRecruit::itemIcon(kind_));
    setStringForLabel("oncePriceLable", "1");
    // The price and the free text are opposites of one flag, so exactly one of them is visible.
    setShown(field("oncePriceLable"), !free);
    setShown(field("fivelable1"), free);
    if (free) setLocalStringForLabel("fivelable1", "shop_free");
    setStringForLabel("tenPriceLable", hasTen ? std::to_string(OfficerRecruit::kTenCount) : "—");
    setLocalStringForButton("OnceButton", "shop_officer_once");
    setLocalStringForButton("tenButton", "shop_officer_tenTimes");
    setButtonDisable(field<engine::Button>("tenButton"), !hasTen);
}

void ShopGetOfficerGetOneOrTenDialog::OnceButtonClick() {
    start(false);
}

void ShopGetOfficerGetOneOrTenDialog::tenButtonClick() {
    start(true);
}

void ShopGetOfficerGetOneOrTenDialog::start(bool ten) {
    OfficerRecruit::recruit(*this, kind_, ten, [this, ten](std::vector<OfficerResult> results) {
        // Closing may release the last owner of this dialog, yet the lines below still read kind_
        // and recruited_. Holding a shared pointer keeps the object alive until the callback
        // returns.
        auto keep = shared_from_this();
        close();
        if (recruited_)
            recruited_(kind_, ten, std::move(results));
        else
            ShopGetOfficerShowDialog::open(kind_, ten, std::move(results));
    });
}

void ShopGetOfficerGetOneOrTenDialog::bindLocalString() {
    setLocalStringForLabel("topDescLabel", "congratulates_get");
}
