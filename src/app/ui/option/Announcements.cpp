/*
 * Asks the server for the announcements and opens the dialog that fits the reply. Notice is
 * updated before the dialog opens, because AfficheDialog reads its text from there while it is set
 * up.
 */
#include "app/ui/option/Announcements.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/Notice.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "engine/core/JsonRead.h"

namespace announcements {

std::string dialogFor(const std::string& language, const nlohmann::json& data) {
    // A reply without a kind counts as kind 1.
    const int kind = static_cast<int>(engine::wholeOr(engine::member(data, "kind"), 1, "kind"));
    std::string name = commonCfg::instance().noticeType(language, kind);
    return name.empty() ? kDefaultDialog : name;
}

void open(BaseUi& owner) {
    owner.requests().reqAfficheInfo(onSuccess([](const nlohmann::json& data) {
        Notice::instance().update(data);
        SceneDialogs::open(dialogFor(getPlatLanguage(), data));
    }));
}

}  // namespace announcements
