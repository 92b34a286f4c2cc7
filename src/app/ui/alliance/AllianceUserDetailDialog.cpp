/*
 * Shows one alliance member's record and offers the actions the viewer's rank allows on it.
 * initPage turns the ranks into a Permissions value, page_, which sets the buttons and also names
 * the action behind each, so a press never works out the rights again. An action runs from a
 * button through confirm, send and succeeded, which ends by closing the page. The arrows go
 * through turnTo, which swaps index_ and data_ together and runs initPage again. fastTick only
 * rewrites the texts from data_ and the arrows' visibility.
 */
#include "app/ui/alliance/AllianceUserDetailDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "app/ui/alliance/AllianceMemberOpener.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"
#include "app/ui/chat/ChatDialog.h"
#include "app/ui/chat/ChatPrivateChannelUi.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, AllianceUserDetailDialog, int, nlohmann::json);
static const DevOpener devOpener{"AllianceUserDetailDialog", allianceMemberOpener()};

namespace {

// Read by initPage to decide whether impeachment is open, and cleared by succeeded after one; both
// must use the same key.
constexpr const char* kImpeachKey = "REDPOINT_ALLIANCE_IMPEACH";

void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

const nlohmann::json& memberTable() {
    return engine::objectOr(engine::member(Alliance::instance().getAlianceMe(), "mds"));
}

// Missing ranks become -1 and not 0, because 0 is a real rank, that of a plain member; -1 matches
// none of the rank pairs in permissions.
long long rankOf(const nlohmann::json& record) {
    return engine::wholeOr(engine::member(record, "po"), -1, "po");
}

// The confirm box's title and text of an action.
std::pair<const char*, const char*> question(AllianceUserDetailDialog::Action action) {
    using Action = AllianceUserDetailDialog::Action;
    switch (action) {
        case Action::Promote:
            return {"alliance_transferP2", "alliance_transferP2_info"};
        case Action::HandOver:
            return {"alliance_transferP1", "alliance_transferP1_info"};
        case Action::Leave:
            return {"alliance_leaveAlliance", "alliance_leaveinfo"};
        case Action::Impeach:
            return {"alliance_transferP3", "alliance_transferP3_info"};
        case Action::Kick:
            return {"alliance_tick", "alliance_tick_info"};
        case Action::Demote:
            return {"alliance_remove", "alliance_remove_info"};
        case Action::None:
            // confirm returns before it asks for the texts of None, so the empty pair below only
            // completes the function.
            break;
    }
    return {"", ""};
}

void rebuildMemberList() {
    AllianceRefreshTarget::refreshPanel("AllianceMemberCardUi");
}

// Disabled leaves the button visible but dimmed and without effect, while Hidden takes it off the
// page; a missing button is skipped.
void applyButton(BaseUi& dialog, const char* name, AllianceUserDetailDialog::Button state) {
    auto* button = dialog.field<engine::Button>(name);
    if (!button) return;
    using Button = AllianceUserDetailDialog::Button;
    button->setVisible(state != Button::Hidden);
    button->setEnabled(state == Button::Enabled);
    button->setBright(state == Button::Enabled);
}

}  // namespace

// Ranks run from 0 for a plain member over 1 for an officer to 2 for the leader. The cases are
// tried in order and the first match wins; a pair that matches none, such as two officers, keeps
// the values Permissions starts with. For example, a leader viewing an officer gets transfer as
// HandOver and remove as Demote.
AllianceUserDetailDialog::Permissions AllianceUserDetailDialog::permissions(long long viewerPo, bool ownEntry,
                                                                            long long memberPo,
                                                                            bool impeachable,
                                                                            double members) {
    Permissions page;
    if (ownEntry) {
        page.transfer = Button::Hidden;
        page.check = Button::Hidden;
        page.removeTitle = "alliance_leaveAlliance";
        // A leader may leave only as the last member: with rank 2 and 5 members the button is
        // disabled, with 1 member it is enabled. Other ranks may leave at any count.
        page.remove = viewerPo != 2 || members <= 1 ? Button::Enabled : Button::Disabled;
        page.chat = Button::Disabled;
    } else if (memberPo == 2 && (viewerPo == 0 || viewerPo == 1)) {
        // The leader's page seen by an officer or a plain member: the remove button becomes
        // impeachment, and the red point follows the same flag as the button.
        page.removeTitle = "alliance_transferP3";
        page.remove = impeachable ? Button::Enabled : Button::Disabled;
        page.redPoint = impeachable;
    } else if (viewerPo == 1 && memberPo == 0) {
        // An officer may remove a plain member but gets no transfer from this case.
        page.remove = Button::Enabled;
    } else if (viewerPo == 2 && memberPo == 0) {
        page.transfer = Button::Enabled;
        page.remove = Button::Enabled;
    } else if (viewerPo == 2 && memberPo == 1) {
        page.transferTitle = "alliance_transferP1";
        page.transfer = Button::Enabled;
        page.removeTitle = "alliance_remove";
        page.remove = Button::Enabled;
    }
    // The actions are derived from the button states, so they cannot disagree with what is shown:
    // a button that is not enabled gets no action here.
    if (page.transfer == Button::Enabled)
        page.transferAction = memberPo == 1 ? Action::HandOver : Action::Promote;
    if (page.remove == Button::Enabled) {
        // The own entry has to be tested before the member's rank, or a leader's own page, where
        // memberPo is 2, would offer impeachment in place of leaving.
        if (ownEntry)
            page.removeAction = Action::Leave;
        else if (memberPo == 2)
            page.removeAction = Action::Impeach;
        else
            page.removeAction = memberPo == 1 ? Action::Demote : Action::Kick;
    }
    return page;
}

// index is the member's place counted from 1, as turnTo and the arrows use it.
AllianceUserDetailDialog::AllianceUserDetailDialog(int index, nlohmann::json data)
    : BaseDialog(uiPath("alliance", "AllianceUserDetailDialog")), index_(index), data_(std::move(data)) {
    FLEET_HANDLERS(AllianceUserDetailDialog, leftButtonClick, rightButtonClick, transferButtonClick,
                   removeButtonClick, checkButtonClick, chatButtonClick);
}

void AllianceUserDetailDialog::bindLocalString() {
    setLocalStringForLabel("titleLabel", "arena_playerInfo_title");
    setStringForLabel("fightingTitleLabel", getlocal("alliance_fighting") + ":");
    setStringForLabel("contributionTitleLabel", getlocal("alliance_curContribution") + ":");
    setStringForLabel("contributionTotalTitleLabel", getlocal("alliance_totalContribution") + ":");
    setStringForLabel("positionTitleLabel", getlocal("alliance_position") + ":");
    setStringForLabel("levelTitleLabel", getlocal("level") + ":");
    setLocalStringForButton("checkButton", "alliance_check");
    setLocalStringForButton("chatButton", "chat_private");
    // Starting captions only; initPage replaces this one and the next with the titles that fit the
    // member shown.
    setLocalStringForButton("transferButton", "alliance_transferP2");
    setLocalStringForButton("removeButton", "alliance_tick");
    // The word "alliance" of every edition's own language.
    setLocalStringForLabel("countryLabel", "alliance");
}

void AllianceUserDetailDialog::init() {
    BaseDialog::init();
    initPage();
}

// Runs at the opening and again after each turn to another member, so it must set everything that
// depends on the record and rely on nothing from the page before.
void AllianceUserDetailDialog::initPage() {
    AllianceBadgeArt::showPicture(field("userPicImage"),
                                  Player::instance().getIcon(engine::member(data_, "pic"), true));
    setStringForLabel("levelLabel", engine::valueText(engine::member(data_, "level")));
    // Puts back the buttons that the previous member's page may have hidden or dimmed, before the
    // new states are applied below.
    for (const char* name : {"transferButton", "checkButton", "removeButton"}) {
        applyButton(*this, name, Button::Enabled);
        if (auto* button = field<engine::Button>(name)) button->setTouchEnabled(true);
    }
    setShown(field("redPoint"), false);
    const long long own = Player::instance().uid();
    const std::optional<long long> uid = engine::wholeOf(engine::member(data_, "uid"), "uid");
    // The own uid must be non-zero and the record's uid readable before the two are compared, so
    // that an unset uid on either side is not taken for the viewer's own entry.
    page_ = permissions(rankOf(Alliance::instance().getMyguildList()), own != 0 && uid && own == *uid,
                        rankOf(data_), RedPointCenter::instance().get(kImpeachKey),
                        engine::numberOr(engine::member(Alliance::instance().getAlianceMe(), "mn"), 0));
    applyButton(*this, "transferButton", page_.transfer);
    applyButton(*this, "checkButton", page_.check);
    applyButton(*this, "removeButton", page_.remove);
    applyButton(*this, "chatButton", page_.chat);
    setLocalStringForButton("transferButton", page_.transferTitle);
    setLocalStringForButton("removeButton", page_.removeTitle);
    setShown(field("redPoint"), page_.redPoint);
}

void AllianceUserDetailDialog::fastTick(double) {
    const auto text = [this](const char* key) { return engine::valueText(engine::member(data_, key)); };
    setStringForLabel("memberNameLabel", text("name"));
    setStringForLabel("fightingLabel", text("warpoint"));
    setStringForLabel("contributionLabel", text("ctv"));
    setStringForLabel("contributionTotalLabel", text("tctv"));
    setStringForLabel("positionLabel", Alliance::getAlliancePo(engine::member(data_, "po")).value_or(""));
    // Without alliance data there is no member count, so the arrows keep the state they had.
    if (Alliance::instance().getAlianceMe().empty()) return;
    const auto count = static_cast<int>(memberTable().size());
    // Places count from 1: among 3 members, place 1 shows only the right arrow, place 2 both, and
    // place 3 only the left one.
    const bool left = index_ > 1;
    const bool right = index_ < count;
    setShown(field("leftButton"), left);
    setShown(field("rightButton"), right);
}

void AllianceUserDetailDialog::leftButtonClick() {
    turnTo(std::max(index_ - 1, 1));
}

void AllianceUserDetailDialog::rightButtonClick() {
    // Stops at the last place. With an empty member table the result is 0, which turnTo refuses.
    turnTo(std::min(index_ + 1, static_cast<int>(memberTable().size())));
}

void AllianceUserDetailDialog::turnTo(int place) {
    const std::vector<std::string>& keys = Alliance::instance().allianceMembers();
    // The range is checked against the key list that is indexed here, since the caller took its
    // limit from the member table, which may differ in size. The place counts from 1 and the list
    // from 0, hence the - 1 below.
    if (place < 1 || static_cast<std::size_t>(place) > keys.size()) return;
    const nlohmann::json& record = engine::member(memberTable(), keys[static_cast<std::size_t>(place) - 1]);
    // A key without a record in the current table keeps the page.
    if (!record.is_object()) return;
    // Place and record change together, and only once the new record is known to exist; initPage
    // then recomputes page_, which would otherwise still hold the actions for the member before.
    index_ = place;
    data_ = record;
    initPage();
}

void AllianceUserDetailDialog::transferButtonClick() {
    if (page_.transferAction == Action::Promote) {
        // Only a promotion adds an officer, so only it is held to the limit: with two records of
        // rank 1 in the table it is refused before the confirm box opens. HandOver passes by this
        // check.
        int officers = 0;
        for (const auto& [key, record] : memberTable().items())
            officers += rankOf(record) == 1;
        if (officers >= 2) {
            toast("alliance_p2_limit");
            return;
        }
    }
    confirm(page_.transferAction);
}

void AllianceUserDetailDialog::removeButtonClick() {
    confirm(page_.removeAction);
}

// None is what a button without a permitted action leaves in page_, so such a press ends here
// without a box.
void AllianceUserDetailDialog::confirm(Action action) {
    if (action == Action::None) return;
    const auto [title, text] = question(action);
    // The action is copied into the callback, so the box confirms what was pressed even if page_
    // is recomputed meanwhile. The box goes to send as a weak pointer, so a waiting request does
    // not keep it alive.
    CommonDialogTool::dialog(getlocal(title), getlocal(text), guarded([this, action](CommonDialog& box) {
                                 send(action, std::static_pointer_cast<BaseUi>(box.shared_from_this()));
                             }));
}

void AllianceUserDetailDialog::send(Action action, const std::weak_ptr<BaseUi>& box) {
    const nlohmann::json& uid = engine::member(data_, "uid");
    // The success steps need the box to be still alive; if it is gone when the reply comes,
    // neither the toast nor the closing in succeeded runs.
    auto reply = onSuccess([this, action, box](const nlohmann::json&) {
        if (auto open = box.lock()) succeeded(action, open);
    });
    // The number given to allianceAppoint is the rank the member is to have, on the same scale
    // that permissions compares: 1 makes an officer, 2 the leader, 0 a plain member. Leaving needs
    // no uid, as it concerns the viewer.
    switch (action) {
        case Action::Promote:
            requests().allianceAppoint(uid, 1, reply);
            break;
        case Action::HandOver:
            requests().allianceAppoint(uid, 2, reply);
            break;
        case Action::Demote:
            requests().allianceAppoint(uid, 0, reply);
            break;
        case Action::Kick:
            requests().allianceKick(uid, reply);
            break;
        case Action::Impeach:
            requests().allianceImpeach(uid, reply);
            break;
        case Action::Leave:
            requests().reqAllianceQuit(reply);
            break;
        case Action::None:
            break;
    }
}

void AllianceUserDetailDialog::succeeded(Action action, const std::shared_ptr<BaseUi>& box) {
    // The box may be alive but already out of the scene, so its parent is tested before it is
    // closed.
    if (auto* open = dynamic_cast<BaseDialog*>(box.get()); open && open->parent()) open->close();
    switch (action) {
        case Action::Promote:
        case Action::HandOver:
            rebuildMemberList();
            toast("alliance_appoint_success");
            break;
        case Action::Leave:
            // The alliance's own dialog is closed as well, since after leaving there is no
            // alliance for it to show.
            if (auto own = BaseDialog::getDialogForName("AllianceMyAllianceDialog")) own->close();
            toast("alliance_leaveAllianceTip");
            break;
        case Action::Impeach:
            toast("alliance_transferP3_success");
            // Clears the flag that initPage reads, so the red point and the enabled impeach button
            // do not come back on the next page opened.
            RedPointCenter::instance().set(kImpeachKey, false);
            break;
        case Action::Kick:
            rebuildMemberList();
            toast("alliance_tick_success");
            break;
        case Action::Demote:
            toast("alliance_remove_success");
            rebuildMemberList();
            break;
        case Action::None:
            break;
    }
    // Closes the page after every action, because data_ and page_ still describe the member as
    // before the change.
    close();
}

// The camp dialog opens only from the successful reply, so a failed request leaves the player on
// this page.
void AllianceUserDetailDialog::checkButtonClick() {
    requests().lineupGetOtherLineup(engine::member(data_, "uid"), onSuccess([](const nlohmann::json&) {
                                        SceneDialogs::open("CampDialog", nlohmann::json::array({true}));
                                    }));
}

// The receiver's name is set before the switch to the private tab. The chat and its private
// channel are tested separately, so if the channel is not found the chat still opens and switches.
void AllianceUserDetailDialog::chatButtonClick() {
    auto chat = std::dynamic_pointer_cast<ChatDialog>(SceneDialogs::open("ChatDialog"));
    if (auto tab = std::dynamic_pointer_cast<ChatPrivateChannelUi>(
            BaseUi::getGlobalUiForName("ChatPrivateChannelUi")))
        tab->setReceiverName(engine::valueText(engine::member(data_, "name")));
    if (chat && chat->tabViewComponent()) chat->tabViewComponent()->switchTab("TabPrivateButton");
}
