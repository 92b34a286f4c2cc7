/*
 * Drives the recruitment page: a slot per kind with its held count and free countdown, and the
 * book that plays between a recruit and its results. exchange opens the choice dialog, whose
 * results come back to recruited and are parked in waiting_ while the book plays. The end event, a
 * hidden page or leaving the scene tree each release them, and whichever comes first empties
 * waiting_, so a set is opened once.
 */
#include "app/ui/shop/ShopGetOfficerUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/ui/shop/ShopGetOfficerGetOneOrTenDialog.h"
#include "app/ui/shop/ShopGetOfficerShowDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"

REGISTER_CLASS(BaseUi, ShopGetOfficerUi);

namespace {

std::string n(int kind) {
    return std::to_string(kind);
}

// The held count of slot 2 and 3 is named apart from the foot line of the same number.
std::string heldLabel(int kind) {
    // Kind 2 gives costOwnItemLabel02, leaving costOwnItemLabel2 to the countdown that showSlot
    // writes. With one shared name the count and the countdown would overwrite each other.
    return kind == 2 || kind == 3 ? "costOwnItemLabel0" + n(kind) : "costOwnItemLabel" + n(kind);
}

}  // namespace

ShopGetOfficerUi::ShopGetOfficerUi() : BaseUi(uiPath("shop", "ShopGetOfficerUi")) {
    // The kind is captured by value, so each handler keeps its own number after the loop has moved
    // on.
    for (int kind = 1; kind <= OfficerRecruit::kKinds; ++kind)
        setHandler("exchangeButton" + n(kind) + "Click", [this, kind] { exchange(kind); });
}

void ShopGetOfficerUi::init() {
    BaseUi::init();
    // Holds the book on its first frame until recruited plays it.
    if (auto* timeline = animation()) timeline->gotoFrameAndPause(0);
    for (int kind = 1; kind <= OfficerRecruit::kKinds; ++kind) {
        setLocalStringForLabel("costOwnItemTitleLabel" + n(kind), "shop_officer_own");
        setLocalStringForLabel("costCostTitleLabel" + n(kind), "shop_officer_cost");
        setStringForLabel("costCostLabel" + n(kind), "1");
        setStringForLabel("qualityLabel" + n(kind), OfficerRecruit::qualityRange(kind));
        const std::string icon = OfficerRecruit::itemIcon(kind);
        loadTextureForSprite(field<engine::Sprite>("costItemOwnSprite" + n(kind)), icon);
        loadTextureForSprite(field<engine::Sprite>("costItemCostSprite" + n(kind)), icon);
        showSlot(kind);
    }
}

void ShopGetOfficerUi::fastTick(double) {
    for (int kind = 1; kind <= OfficerRecruit::kKinds; ++kind)
        showSlot(kind);
    // A page hidden while the book plays should not keep the player waiting for its end event, so
    // the results open on the next tick.
    if (waiting_ && !shownOnScreen()) openWaiting();
}

void ShopGetOfficerUi::showSlot(int kind) {
    // The key includes the kind, so the slots do not share one remembered value.
    onValueChange("held" + n(kind), OfficerRecruit::held(kind), [this, kind] {
        setStringForLabel(heldLabel(kind), std::to_string(OfficerRecruit::held(kind)));
    });
    const auto freeIn = OfficerRecruit::freeIn(kind);
    // A kind without a free recruit stops here and keeps its plain price line.
    if (!freeIn) return;
    const bool due = *freeIn == 0;
    onValueChange("free" + n(kind), *freeIn, [this, kind, due, left = *freeIn] {
        // The free labels are numbered one below their kind: kind 2 uses fivelable1 and kind 3
        // fivelable2. When the free recruit is due, this label replaces both the price and the
        // countdown.
        setShown(field("fivelable" + n(kind - 1)), due);
        setShown(field("costCostLabel" + n(kind)), !due);
        setShown(field("costOwnItemLabel" + n(kind)), !due);
        if (due)
            setLocalStringForLabel("fivelable" + n(kind - 1), "shop_free");
        else
            setStringForLabel("costOwnItemLabel" + n(kind), formatSecond(static_cast<double>(left)));
    });
}

void ShopGetOfficerUi::exchange(int kind) {
    // waiting_ holds a single set, so a second recruit during the book could overwrite results not
    // yet shown.
    if (isBookPlaying()) return;
    auto dialog = BaseUi::make<ShopGetOfficerGetOneOrTenDialog>(kind);
    const auto onPage = [this](int kind, bool ten, std::vector<OfficerResult> results) {
        recruited(kind, ten, std::move(results));
    };
    // Captures nothing of the page, so it can still show the results if the page is gone by the
    // time they arrive; the other callback needs the page alive.
    const auto alone = [](int kind, bool ten, std::vector<OfficerResult> results) {
        ShopGetOfficerShowDialog::open(kind, ten, std::move(results));
    };
    dialog->setRecruitedCallback(engine::Lifetime::of(weak_from_this()).guard(onPage, alone));
    dialog->show();
}

void ShopGetOfficerUi::recruited(int kind, bool ten, std::vector<OfficerResult> results) {
    // Stored before the branch, since openWaiting takes the results from here and not from an
    // argument.
    waiting_ = Waiting{kind, ten, std::move(results)};
    if (!isEntered() || !shownOnScreen()) {
        openWaiting();
        return;
    }
    playCCSAction(0, kBookEnd, false);
}

void ShopGetOfficerUi::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name == "PlayEnd") openWaiting();
}

void ShopGetOfficerUi::onExit() {
    // The results open on the next frame, once the scene is done removing nodes, and only on the scene
    // the page left: a page that goes with its scene takes its results with it.
    if (waiting_) {
        // The scheduled call must not use the page, which may be destroyed by then, so the results
        // move into an object of their own. The shared pointer also lets the lambda move them out
        // without being mutable.
        auto waiting = std::make_shared<Waiting>(std::move(*waiting_));
        waiting_.reset();
        std::weak_ptr<engine::Scene> scene = engine::Director::instance().runningScene();
        engine::Director::instance().scheduler().scheduleOnce(
            [waiting, scene](double) {
                auto now = engine::Director::instance().runningScene();
                // The scene is held weakly so that this call does not prolong its life. Testing
                // now first matters: with no running scene and an expired one, two nulls would
                // compare equal.
                if (!now || now != scene.lock()) return;
                ShopGetOfficerShowDialog::open(waiting->kind, waiting->ten, std::move(waiting->results));
            },
            0);
    }
    BaseUi::onExit();
}

void ShopGetOfficerUi::openWaiting() {
    if (!waiting_) return;
    // Taken out and cleared before the dialog opens, so another trigger in the meantime finds
    // nothing to show.
    Waiting waiting = std::move(*waiting_);
    waiting_.reset();
    ShopGetOfficerShowDialog::open(waiting.kind, waiting.ten, std::move(waiting.results));
}

bool ShopGetOfficerUi::shownOnScreen() const {
    // Walks up to the root, because a node's own flag can be true while a hidden parent keeps it
    // off the screen.
    for (const engine::Node* node = this; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}
