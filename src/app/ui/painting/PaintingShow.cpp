/*
 * Shows one paint scheme or one ship in large pictures above a panel picked by the record's
 * `type`. The constructor reads the record into plain fields, and `init` builds the panel, fills
 * the pictures and stores the guide flag. The scheme in view is fixed for the compose and info
 * panels, but with the choice panel it is asked of that panel on every tick, so the pictures and
 * the ways-to-obtain button follow the player's choice without a callback.
 */
#include "app/ui/painting/PaintingShow.h"

#include <algorithm>
#include <cctype>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Painting.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/painting/PaintingChoose.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingInfo.h"
#include "app/ui/painting/PaintingLinkDialogForOne.h"
#include "app/ui/painting/PaintingPieceUI.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

REGISTER_CLASS(BaseUi, PaintingShow, nlohmann::json);
// A ship of the own fleet, as the camp opens it.
static const DevOpener devOpener{
    "PaintingShow",
    {.arguments = {{"tankId", DevOpener::Kind::Text}},
     .sample = "2001",
     .make = [](const nlohmann::json& args) {
         // `paintPid` is put in only when the ship wears a scheme, so that the record has the same
         // shape as the camp's.
         const std::string tankId = engine::valueText(args.at(0));
         const std::string worn = paintingData::wornBy(tankId);
         nlohmann::json record = {{"tankId", tankId}, {"type", PaintingShow::kChoose}};
         if (!worn.empty()) record["paintPid"] = worn;
         return std::static_pointer_cast<BaseUi>(BaseUi::make<PaintingShow>(record));
     }}};

PaintingShow::PaintingShow(nlohmann::json record, BaseUi* parentObj)
    : BaseDialog(uiPath("painting", "PaintingShow")), record_(std::move(record)) {
    if (parentObj) parentObj_ = parentObj->weak_from_this();
    FLEET_HANDLERS(PaintingShow, btnGetPaintingClick);
    const long long type = engine::wholeOr(engine::member(record_, "type"), kChoose, "type");
    // A `type` other than 2 or 3 ends as the choice panel: 2 stays 2, while 0 or 7 becomes 1.
    type_ = type == kCompose || type == kInfo ? static_cast<int>(type) : kChoose;
    tankId_ = engine::valueText(engine::member(record_, "tankId"));
    schemeId_ = engine::valueText(engine::member(record_, "pcid"));
}

void PaintingShow::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("painting_show_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    // The panel comes before the pictures because in the choice form `schemeInView` reads
    // `panel_`; the other way round, the first pass would find no scheme.
    showPanel();
    showPictures();
    storeGuideFlag();
}

void PaintingShow::storeGuideFlag() {
    const std::string uid = Player::instance().uidText();
    // `all_of` is true for an empty range, so the empty uid needs its own test. The `unsigned
    // char` parameter matters too, as `isdigit` is undefined for negative values.
    if (uid.empty() ||
        !std::all_of(uid.begin(), uid.end(), [](unsigned char c) { return std::isdigit(c); })) {
        engine::log("PaintingShow: the player's uid \"", uid,
                    "\" is no number; the paint guide flag is not stored");
        return;
    }
    auto& store = engine::KeyValueStore::current();
    const std::string key = kGuideFlag + uid;
    if (!store.getBool(key)) store.setBool(key, true);
}

void PaintingShow::showPanel() {
    auto* content = field("contentPanel");
    if (!content) return;
    std::shared_ptr<BaseUi> panel;
    if (type_ == kCompose) {
        panel = BaseUi::make<PaintingPieceUI>(schemeId_);
    } else if (type_ == kInfo) {
        auto info = BaseUi::make<PaintingInfo>(schemeId_);
        info->setFuncCallback(guarded([this] { close(); }));
        panel = info;
    } else {
        panel = BaseUi::make<PaintingChoose>(tankId_);
    }
    content->addChild(panel);
    panel_ = panel.get();
    // `panel_` is a plain pointer and this field a weak one, so neither keeps the panel alive; it
    // lives on through the shared pointer given to `addChild`.
    setUserField(panel->className(), std::weak_ptr<engine::Node>(panel));
}

std::string PaintingShow::schemeInView() const {
    // Only the choice form looks at the panel. The result is empty when no choice panel was made
    // or when nothing is in front.
    if (type_ != kChoose) return schemeId_;
    auto* choose = dynamic_cast<PaintingChoose*>(panel_);
    return choose ? choose->frontScheme() : std::string();
}

void PaintingShow::fastTick(double) {
    showPictures();
}

void PaintingShow::showPictures() {
    const std::string scheme = schemeInView();
    onValueChange("scheme", scheme, [&] {
        std::string ship;
        if (!scheme.empty()) {
            // A scheme decides the ship picture by itself. Only without one is `tankId_` looked
            // up, and if that finds no ship either, `ship` stays empty and the sprite is hidden.
            ship = Painting::getTankSImageById(scheme);
        } else if (const nlohmann::json* record = Tank::instance().getTankById(tankId_)) {
            ship = Tank::getTankSImage(engine::valueText(engine::member(*record, "tanktype")));
        }
        auto* shipSprite = field<engine::Sprite>("spShip");
        setShown(shipSprite, !ship.empty());
        if (!ship.empty()) loadTextureForSprite(shipSprite, ship);
        // This runs for an empty scheme as well, so the portrait of the scheme shown before does
        // not stay.
        loadTextureForSprite(field<engine::Sprite>("spPainting"), Painting::getPaintingPicById(scheme).first);
    });
}

void PaintingShow::btnGetPaintingClick() {
    const std::string scheme = schemeInView();
    if (scheme.empty()) return;
    BaseUi::make<PaintingLinkDialogForOne>(scheme)->show();
}

void PaintingShow::bindLocalString() {
    setLocalStringForButton("btnGetPainting", "painting_whereToGet");
}
