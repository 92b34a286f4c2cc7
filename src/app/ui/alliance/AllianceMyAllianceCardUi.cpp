/*
 * Runs the information tab of the own alliance: it polls the Alliance model every frame for the
 * texts and badge, and fills the log list only when `loadListView` is called. The button handlers
 * check the player's rank or a server switch at the moment of the tap, then open a dialog, show a
 * toast or send a request. Leaving takes two steps, a confirmation box and then a request whose
 * answer decides what closes. The file-local helpers read the model afresh on each call, so no
 * handler works from a remembered rank or switch.
 */
#include "app/ui/alliance/AllianceMyAllianceCardUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Alliance.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "app/ui/alliance/AllianceLogText.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, AllianceMyAllianceCardUi);

namespace {

void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

long long rank() {
    // The player's own rank comes from the guild list record, not from the alliance record that
    // the labels use. A missing `po` counts as 0, the ordinary member.
    return engine::wholeOr(engine::member(Alliance::instance().getMyguildList(), "po"), 0, "po");
}

// The feature's screen opens only while its switch is 1.
void openWhenOn(const char* switchKey, const char* dialog) {
    // Asked at the tap, so a switch that changes while the tab is open takes effect without
    // rebuilding the tab.
    if (!SwitchRecord::instance().isOn(switchKey, false)) {
        toast("notOpen");
        return;
    }
    SceneDialogs::open(dialog);
}

std::string fieldText(const char* key) {
    const nlohmann::json& value = engine::member(Alliance::instance().getAlianceMe(), key);
    // A missing field becomes the empty text, so callers can join the parts freely: `mn` 12
    // without `maxmn` reads "12/".
    return value.is_null() ? std::string() : engine::valueText(value);
}

}  // namespace

AllianceMyAllianceCardUi::AllianceMyAllianceCardUi()
    : BaseUi(uiPath("alliance", "AllianceMyAllianceCardUi")) {
    FLEET_HANDLERS(AllianceMyAllianceCardUi, leaveButtonClick, manageButtonClick, donateButtonClick,
                   bossButtonClick, shopButtonClick, attactButtonClick, technologyButtonClick,
                   attackContestButtonClick, rankButtonClick);
}

void AllianceMyAllianceCardUi::bindLocalString() {
    setLocalStringForButton("leaveButton", "alliance_leaveAlliance");
    setLocalStringForButton("manageButton", "alliance_allianceManage");
    setLocalStringForButton("donateButton", "alliance_donationTitle");
    setLocalStringForButton("bossButton", "alliance_allianceBoss");
    setLocalStringForButton("shopButton", "alliance_shop");
    setLocalStringForButton("attactButton", "alliance_allianceAttack");
    setLocalStringForButton("technologyButton", "alliance_allianceTechnology");
    setLocalStringForButton("attackContestButton", "alliance_contend");
    setLocalStringForLabel("titleLabel", "alliance_message");
    setStringForLabel("allianceNumTitleLabel", getlocal("alliance_member") + ":");
    setStringForLabel("constructionTitleLabel", getlocal("alliance_construction") + ":");
    setLocalStringForLabel("allianceDescTitleLabel", "alliance_notice");
    // This placeholder stands until `fastTick` meets a notice that is not empty.
    setLocalStringForLabel("allianceDescLabel", "alliance_emptyMessage");
    if (auto* notice = field<engine::Label>("allianceDescLabel")) notice->setFontName(getFont(1));
    setLocalStringForLabel("rankLabel", "ranktitle");
    // Hiding is separate from opening: a button that stays visible here can still answer "notOpen"
    // when tapped, because `openWhenOn` asks `isOn` and not `isHidden`. The technology button has
    // such a check at the tap but is not hidden here.
    const SwitchRecord& switches = SwitchRecord::instance();
    for (auto [button, key] :
         {std::pair{"bossButton", "funABoss"}, std::pair{"attactButton", "funAllianceBattle"},
          std::pair{"attackContestButton", "funAllianceStruggle"}})
        if (auto* node = field(button)) node->setVisible(!switches.isHidden(key));
}

void AllianceMyAllianceCardUi::init() {
    BaseUi::init();
    addToGlobalShowingUi();
    // Without the content panel there is no log list, and `loadListView` returns at once; the rest
    // of the tab works as usual.
    if (auto* content = field("listViewContent")) pLogListView_ = createListView(*content, 1);
    loadListView();
    addGlow();
}

void AllianceMyAllianceCardUi::addGlow() {
    auto* badge = field<engine::Sprite>("legionSprite");
    const std::optional<std::string> glow =
        AllianceBadgeArt::badgeGlow(engine::member(Alliance::instance().getAlianceMe(), "pic"));
    // Not every badge needs a glow: `badgeGlow` answers with an optional effect, and an empty one
    // leaves the badge plain.
    if (!badge || !glow) return;
    auto particles = engine::ParticleSystem::create(*glow);
    const engine::Size size = badge->contentSize();
    // Half the badge's content size puts the effect at its centre: a badge of 80 by 60 gets it at
    // (40, 30). As a child of the badge it moves and hides with it.
    particles->setPosition({size.width / 2, size.height / 2});
    badge->addChild(particles);
}

void AllianceMyAllianceCardUi::loadListView() {
    if (!pLogListView_) return;
    // Cleared first because this is also the refresh path: each call writes the whole log again,
    // and without the clearing every refresh would repeat the old entries.
    pLogListView_->removeAllItems();
    const engine::Size size = pLogListView_->contentSize();
    for (const nlohmann::json& entry : Alliance::instance().allianceLogs()) {
        auto row = RichTextNode::create(size, AllianceLogText::line(entry), "", kLogFontSize);
        row->addToListView(*pLogListView_);
    }
}

void AllianceMyAllianceCardUi::fastTick(double) {
    // Fetched anew on each frame rather than stored, as the model may replace the record between
    // frames.
    const nlohmann::json& me = Alliance::instance().getAlianceMe();
    setStringForLabel("allianceTitleLabel", fieldText("name"));
    setStringForLabel("levelLabel", getlocal("level") + ":");
    setStringForLabel("allianceLevel", fieldText("level"));
    setStringForLabel("allianceNumLabel", fieldText("mn") + "/" + fieldText("maxmn"));
    // The construction value goes through the thousands formatter, and a missing `ctv` is shown as
    // 0, unlike the name and level, which become empty.
    setStringForLabel("constructionNumLabel",
                      utilsNumTranslateThousand(engine::numberOr(engine::member(me, "ctv"), 0)));
    const nlohmann::json& notice = engine::member(me, "intr");
    // The raw value last seen is kept, so the label is written only on a frame where the notice
    // differs. `shownNotice_` starts as null, so a record without a notice causes no write at all.
    if (notice != shownNotice_) {
        shownNotice_ = notice;
        if (auto text = engine::textOf(notice); text && !text->empty())
            setStringForLabel("allianceDescLabel", *text);
    }
    // The badge picture is tied to the value of `pic`, so it is not set again on every frame. The
    // glow from `addGlow` does not follow this change.
    onValueChange("pic", engine::member(me, "pic"), [this, &me] {
        AllianceBadgeArt::showBadge(field<engine::Sprite>("legionSprite"), engine::member(me, "pic"));
    });
}

void AllianceMyAllianceCardUi::leaveButtonClick() {
    const long long members =
        engine::wholeOr(engine::member(Alliance::instance().getAlianceMe(), "mn"), 0, "mn");
    // A leader (rank 2) may not leave others behind: with `mn` 5 the box only explains this and
    // has no confirm action. With `mn` 1 the leader is the last member and goes on to the usual
    // confirmation below.
    if (rank() == 2 && members > 1) {
        CommonDialogTool::dialog(getlocal("alliance_leaveAlliance"), getlocal("alliance_quit"), {});
        return;
    }
    CommonDialogTool::dialog(getlocal("alliance_leaveAlliance"), getlocal("alliance_leaveinfo"),
                             guarded([this](CommonDialog& box) {
                                 // The shared pointer made here is only a temporary; `sendLeave`
                                 // takes the box as a weak pointer, so a request under way does
                                 // not keep a closed box alive.
                                 sendLeave(std::static_pointer_cast<BaseUi>(box.shared_from_this()));
                             }));
}

void AllianceMyAllianceCardUi::sendLeave(const std::weak_ptr<BaseUi>& box) {
    requests().reqAllianceQuit(onSuccess([this, box](const nlohmann::json& data) {
        auto open = std::static_pointer_cast<BaseDialog>(box.lock());
        // The tab and its box answer only while they are on screen.
        if (!isEntered() || !open || !open->parent()) return;
        const nlohmann::json& flag = engine::member(data, "alliance_update");
        // The answer has three outcomes. Without `alliance_update` the player has left, so the box
        // and the whole alliance dialog close before the toast. The value 1 means the alliance
        // data changed: the box stays open and the log is reloaded. Other values do nothing.
        if (flag.is_null()) {
            open->close();
            if (auto dialog = BaseDialog::getDialogForName("AllianceMyAllianceDialog")) dialog->close();
            toast("alliance_leaveAllianceTip");
        } else if (engine::numberOf(flag) == 1.0) {
            toast("alliance_data_changed");
            loadListView();
        }
    }));
}

void AllianceMyAllianceCardUi::manageButtonClick() {
    // Only rank 0 is turned away, so both higher ranks reach the management dialog.
    if (rank() == 0) {
        toast("alliance_no_permission");
        return;
    }
    SceneDialogs::open("AllianceManageDialog");
}

void AllianceMyAllianceCardUi::donateButtonClick() {
    SceneDialogs::open("AllianceDonationDialog");
}

void AllianceMyAllianceCardUi::bossButtonClick() {
    openWhenOn("funABoss", "AllianceBossDialog");
}

void AllianceMyAllianceCardUi::shopButtonClick() {
    SceneDialogs::open("AllianceShopDialog");
}

void AllianceMyAllianceCardUi::attactButtonClick() {
    openWhenOn("funAllianceBattle", "AllianceBattleDialog");
}

void AllianceMyAllianceCardUi::technologyButtonClick() {
    openWhenOn("funAllianceTech", "AllianceTechDialog");
}

void AllianceMyAllianceCardUi::attackContestButtonClick() {
    toast("notOpen");
}

void AllianceMyAllianceCardUi::rankButtonClick() {
    // This callback checks the raw reply itself, so that a failed answer can show its own toast.
    // It captures nothing of the tab and therefore does not depend on the tab still being there
    // when the answer comes.
    requests().getabattlerank([](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            toast("error_rank_noData");
            return;
        }
        // The array carries the dialog's arguments by position, with null holding the second place
        // so that the ranking data arrives as the third.
        SceneDialogs::open("RankDialog",
                           nlohmann::json::array({8, nullptr, engine::member(envelope, "data")}));
    });
}
