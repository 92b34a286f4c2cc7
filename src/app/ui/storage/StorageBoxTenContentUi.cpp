/*
 * Shows one reward record in a panel, leaving the filling of the nodes to RewardDetailFill. The
 * panel comes either from the registrar, which parses a reward string, or from showDetail, which
 * wraps it in a message box.
 */
#include "app/ui/storage/StorageBoxTenContentUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/RewardDetailFill.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

// Registered by hand because the argument must first be parsed into a record, and that can fail:
// with no record in the text the maker logs it and returns null instead of a panel.
const engine::ClassRegistrar<BaseUi> registrar{
    "StorageBoxTenContentUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        const std::string rewards = args.is_array() && !args.empty() ? engine::valueText(args[0]) : "";
        const RewardList records = parseReward(rewards);
        if (records.empty()) {
            engine::log("StorageBoxTenContentUi: no reward in \"", rewards, "\"");
            return nullptr;
        }
        // The check above makes front() valid; records after the first are dropped.
        return BaseUi::make<StorageBoxTenContentUi>(records.front());
    }};
const DevOpener devOpener{"StorageBoxTenContentUi",
                          {.arguments = {{"reward", DevOpener::Kind::Text}}, .sample = "1_2_1012"}};

}  // namespace

StorageBoxTenContentUi::StorageBoxTenContentUi(RewardRecord record)
    : BaseUi(uiPath("storage", "StorageBoxTenContentUi")), record_(std::move(record)) {}

void StorageBoxTenContentUi::bindUiNode() {
    RewardDetailFill::fill(*this, record_);
}

// The panel stores its own copy of the record, so the caller's reward list need not outlive this
// call.
void StorageBoxTenContentUi::showDetail(const RewardRecord& record) {
    std::vector<CommonMsgBoxDialog::Button> buttons{
        {.color = "red", .title = getlocal("confirm"), .index = 1, .pos = 0.5}};
    BaseUi::make<CommonMsgBoxDialog>(
        getlocal("storage_prop_information"), std::move(buttons),
        std::static_pointer_cast<engine::Node>(BaseUi::make<StorageBoxTenContentUi>(record)))
        ->show();
}
