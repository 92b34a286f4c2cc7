/*
 * Shows what each kind of donation costs and yields, sends the chosen one and redraws the log.
 * `init` fills in the kinds with their buttons locked, and `fastTick` then follows the model's
 * numbers and sets the lock from the donation count. A button goes through `reqDonationMethon`,
 * whose successful reply runs `updateDonationLog`. `costOf` supplies both the price shown and the
 * one checked against the balance, so the two agree.
 */
#include "app/ui/alliance/AllianceDonationDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceDonateCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "app/ui/alliance/AllianceLogText.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, AllianceDonationDialog);

namespace {

// A kind's cost: its gold when above 0, else its gems.
struct Cost {
    bool gold;
    long long amount;
};

std::optional<Cost> costOf(int kind) {
    const nlohmann::json& row = allianceDonateCfg::row(kind);
    if (!row.is_object()) return std::nullopt;
    // The fallback of -1 sends a row without gold to the gem branch, as a gold of 0 does. A row
    // with gold 5000 and gem 10 costs 5000 gold; with gold 0 it costs 10 gems.
    const long long gold = engine::wholeOr(engine::member(row, "gold"), -1, "gold");
    if (gold > 0) return Cost{true, gold};
    return Cost{false, engine::wholeOr(engine::member(row, "gem"), 0, "gem")};
}

const nlohmann::json& membershipInfo() {
    return engine::member(Alliance::instance().getMyguildList(), "info");
}

}  // namespace

const char* AllianceDonationDialog::buttonName(int kind) {
    static const char* const names[kKinds] = {"goldButton", "diamond1Button", "diamond2Button"};
    // Kinds count from 1 and the array from 0, so kind 2 reads `names[1]`. The range test keeps
    // kinds such as 0 or 4 from reading outside the array.
    return kind >= 1 && kind <= kKinds ? names[kind - 1] : "";
}

AllianceDonationDialog::AllianceDonationDialog() : BaseDialog(uiPath("alliance", "AllianceDonationDialog")) {
    FLEET_HANDLERS(AllianceDonationDialog, goldButtonClick, diamond1ButtonClick, diamond2ButtonClick);
}

void AllianceDonationDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi")))
        frame->setTitle(getlocal("alliance_donationTitle"));
    setStringForLabel("donatelabel", getlocal("alliance_personal") + ":");
    setStringForLabel("buildlabel", getlocal("alliance_construction") + ":");
}

void AllianceDonationDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    setUpKinds();
    // Without the panel `logList_` stays null; `updateDonationLog` then skips the rows but still
    // handles the empty text and the badge.
    if (auto* panel = field("logListView")) logList_ = createListView(*panel, 1);
    updateDonationLog();
}

void AllianceDonationDialog::setUpKinds() {
    for (int kind = 1; kind <= kKinds; ++kind) {
        const std::optional<Cost> cost = costOf(kind);
        // The first kind without a table row ends the setup: if kind 2 has none, kind 3 keeps its
        // layout state too.
        if (!cost) break;
        const std::string n = std::to_string(kind);
        const nlohmann::json& row = allianceDonateCfg::row(kind);
        // Starts locked, so that no donation can be tapped before `fastTick` has read the donation
        // count.
        setButtonDisable(field<engine::Button>(buttonName(kind)), true);
        setLocalStringForButton(buttonName(kind), "alliance_juanxian");
        setStringForLabel("cost" + n + "Label", engine::numberText(static_cast<double>(cost->amount)));
        setStringForLabel("constructionDesc" + n + "Label",
                          getlocal("alliance_donationDesc1", {engine::member(row, "addGuildExp")}));
        setStringForLabel("contributionDesc" + n + "Label",
                          getlocal("alliance_donationDesc2", {engine::member(row, "addGuildPoint")}));
    }
}

void AllianceDonationDialog::setButtonsEnabled(bool enabled) {
    for (int kind = 1; kind <= kKinds; ++kind)
        setButtonDisable(field<engine::Button>(buttonName(kind)), !enabled);
}

void AllianceDonationDialog::fastTick(double) {
    const Alliance& alliance = Alliance::instance();
    // Both records call their number `ctv`: this one is the member's, the one below the
    // alliance's. They are watched under different keys, "ctv" and "build", so that neither is
    // compared with the other's last value.
    const long long contribution =
        engine::wholeOr(engine::member(alliance.getMyguildList(), "ctv"), 0, "ctv");
    onValueChange("ctv", contribution, [&] {
        setStringForLabel("donateNumlabel", engine::numberText(static_cast<double>(contribution)));
    });
    const long long construction = engine::wholeOr(engine::member(alliance.getAlianceMe(), "ctv"), 0, "ctv");
    onValueChange("build", construction, [&] {
        setStringForLabel("buildNumlabel", engine::numberText(static_cast<double>(construction)));
    });
    const long long donations = engine::wholeOr(engine::member(membershipInfo(), "donate"), 0, "donate");
    // A missing count reads as 0 and unlocks the buttons; 1 or more locks them. The lock also
    // follows a count that changes without a donation from this dialog.
    onValueChange("donate", donations, [&] { setButtonsEnabled(donations <= 0); });
}

void AllianceDonationDialog::updateDonationLog() {
    // Emptied first because the whole log is added again below; without this, each donation would
    // repeat the older lines.
    if (logList_) logList_->removeAllItems();
    AllianceRefreshTarget::refreshPanel("AllianceMyAllianceCardUi");
    const nlohmann::json& me = Alliance::instance().getAlianceMe();
    const nlohmann::json& log = engine::member(engine::member(me, "ds"), "log");
    const bool empty = !log.is_array() || log.empty();
    if (auto* label = field<engine::Label>("notDonationLabel")) {
        if (empty) label->setString(getlocal("alliance_NotDonation"));
        // Visibility is set in both cases, so the text disappears once the log has its first
        // entry.
        label->setVisible(empty);
    }
    if (logList_ && !empty) {
        const engine::Size size = logList_->contentSize();
        for (const nlohmann::json& entry : log)
            RichTextNode::create(size, AllianceLogText::donationLine(entry), "", kLogFontSize)
                ->addToListView(*logList_);
    }
    auto* badge = field<engine::Sprite>("legionSprite");
    if (!badge) return;
    badge->setVisible(true);
    // Only a changed badge loads a picture, so redrawing the log after a donation does not load
    // the same one again.
    onValueChange("pic", engine::member(me, "pic"), [&] {
        const std::optional<std::string> picture = AllianceBadgeArt::badgePicture(engine::member(me, "pic"));
        // Leaves only the lambda; a value without a picture keeps what the sprite shows.
        if (!picture) return;
        // Read before loading, because a new texture can change the sprite's size and
        // `sizeMissingPicture` needs the designed one.
        const engine::Size design = badge->contentSize();
        PlatformManager::instance().loadTextureForSprite(*badge, *picture);
        LayoutResHelper::sizeMissingPicture(*badge, *badge, design);
    });
}

void AllianceDonationDialog::reqDonationMethon(int kind) {
    const std::optional<Cost> cost = costOf(kind);
    if (!cost) return;
    const Player& player = Player::instance();
    // The balance is taken in the currency of the cost, and an exact match is enough: 10 gems pay
    // a cost of 10. Only the balance is checked here; the limit on repeated donations rests on the
    // button lock from `fastTick`.
    if ((cost->gold ? player.gold() : player.gem()) < cost->amount) {
        CommonDialogTool::tips(getlocal(cost->gold ? "error_goldNotEnough" : "error_gemNotEnough"));
        return;
    }
    requests().reqAllianceShopDonation(kind,
                                       onSuccess([this](const nlohmann::json&) { updateDonationLog(); }));
}
