#include "app/ui/alliance/AllianceMyAllianceDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Alliance.h"
#include "app/network/GameRequests.h"
#include "app/ui/alliance/AllianceMyAllianceCardUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceMyAllianceDialog);
// The dialog reads the alliance state that the state fetch brings.
static const DevOpener devOpener{
    "AllianceMyAllianceDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
    }}};

namespace {
// A tab view of a class made by name; nothing (and a log line) while the class is not written.
TabViewComponent::Factory byName(const char* className) {
    return [className]() -> std::shared_ptr<engine::Node> {
        auto& registry = engine::ClassRegistry::instance();
        if (!registry.has<BaseUi>(className)) {
            engine::log("AllianceMyAllianceDialog: ", className, " is not registered");
            return nullptr;
        }
        return registry.create<BaseUi>(className, nlohmann::json::array());
    };
}
}  // namespace

AllianceMyAllianceDialog::AllianceMyAllianceDialog()
    : BaseDialog(uiPath("alliance", "AllianceMyAllianceDialog")) {
    setHandler("infoButtonClick", &AllianceMyAllianceDialog::infoButtonClick);
}

void AllianceMyAllianceDialog::bindLocalString() {
    setLocalStringForButton("infoButton", "description");
    if (auto* info = field<engine::Button>("infoButton")) {
        const engine::Size title = info->titleLabel().contentSize();
        info->setContentSize({title.width + 10, title.height + 5});
    }
    setLocalStringForButton(kInfoTab, "alliance_myTabName1");
    setLocalStringForButton(kMembersTab, "alliance_myTabName2");
    setLocalStringForButton(kAuditTab, "alliance_myTabName3");
    setLocalStringForButton(kSearchTab, "alliance_myTabName4");
}

void AllianceMyAllianceDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("alliance"));
        std::weak_ptr<engine::Node> weak = weak_from_this();
        frame->setCloseCallback([weak] {
            if (auto self = std::static_pointer_cast<AllianceMyAllianceDialog>(weak.lock())) self->close();
        });
    }
    const long long po =
        engine::wholeOr(engine::member(Alliance::instance().getMyguildList(), "po"), 0, "po");
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    tabViewComponent_->bindTabAndView(kInfoTab, [] {
        return std::static_pointer_cast<engine::Node>(BaseUi::make<AllianceMyAllianceCardUi>());
    });
    tabViewComponent_->bindTabAndView(kMembersTab, byName("AllianceMemberCardUi"));
    if (po == 0)
        tabViewComponent_->bindTabAndView(
            kAuditTab,
            []() -> std::shared_ptr<engine::Node> {
                CommonDialogTool::tips(getlocal("alliance_no_permission"));
                return nullptr;
            },
            false, true);
    else
        tabViewComponent_->bindTabAndView(kAuditTab, byName("AllianceCheckCardUi"));
    tabViewComponent_->bindTabAndView(kSearchTab, byName("AllianceSearchCardUi"));
    tabViewComponent_->resizeButton();
    tabViewComponent_->switchTab(kInfoTab);
}

void AllianceMyAllianceDialog::infoButtonClick() {
    auto explanation =
        BaseUi::make<CommonExplainUi>(getlocal("explainTitle_Army"), getlocal("explainDesc_Army"));
    BaseUi::make<CommonMsgBoxDialog>(getlocal("explainTitle_Army"), std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}
