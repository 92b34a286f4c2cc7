/*
 * Fills the class registry with the framework's screens, each name paired with a function that
 * makes a new screen when asked. Two kinds of maker are used: the base, list-cell and page-cell
 * classes take a layout path from the arguments, while the dialog frames are made without any.
 * Registering makes no screen; only the red-point centre is fetched at once.
 */
#include "app/app/FrameworkClasses.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/CommonDialogFrame1CloseUi.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame2CloseUi.h"
#include "app/core/ui/dialogs/CommonDialogFrame2Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame3CloseUi.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame4CloseUi.h"
#include "app/core/ui/dialogs/CommonDialogFrame4Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame5CloseUi.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame6CloseUi.h"
#include "app/core/ui/dialogs/CommonDialogFrame6Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame7Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrameBigUi.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/core/ui/lists/BasePageViewCellUi.h"
#include "app/core/ui/redpoint/RedPointCenter.h"

namespace {
// A screen of class `T` of the layout path given as its one argument.
template <class T>
void addWithPath(const std::string& name) {
    // The entry is filed under BaseUi whatever `T` is, so a lookup by that base type finds the
    // list and page cells too.
    engine::ClassRegistry::instance().add<BaseUi>(
        name, [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
            std::string path;
            // Anything but an array that starts with a string leaves the path empty: ["a/b"] gives
            // "a/b", while [], [5] and "a/b" alone give "". Further arguments are ignored.
            if (args.is_array() && !args.empty() && args[0].is_string()) path = args[0].get<std::string>();
            return BaseUi::make<T>(path);
        });
}
}  // namespace

// The names are what layouts ask for, so each string must keep the spelling the layouts use, even
// if the class is renamed.
void FrameworkClasses::registerAll() {
    addWithPath<BaseUi>("BaseUi");
    addWithPath<BaseListViewCellUi>("BaseListViewCellUi");
    addWithPath<BasePageViewCellUi>("BasePageViewCellUi");

    add<CommonDialogFrame1Ui>("CommonDialogFrame1Ui");
    add<CommonDialogFrame2Ui>("CommonDialogFrame2Ui");
    add<CommonDialogFrame3Ui>("CommonDialogFrame3Ui");
    add<CommonDialogFrame4Ui>("CommonDialogFrame4Ui");
    add<CommonDialogFrame5Ui>("CommonDialogFrame5Ui");
    add<CommonDialogFrame6Ui>("CommonDialogFrame6Ui");
    add<CommonDialogFrame7Ui>("CommonDialogFrame7Ui");
    add<CommonDialogFrameBigUi>("CommonDialogFrameBigUi");
    add<CommonDialogFrame1CloseUi>("CommonDialogFrame1CloseUi");
    add<CommonDialogFrame2CloseUi>("CommonDialogFrame2CloseUi");
    add<CommonDialogFrame3CloseUi>("CommonDialogFrame3CloseUi");
    add<CommonDialogFrame4CloseUi>("CommonDialogFrame4CloseUi");
    add<CommonDialogFrame5CloseUi>("CommonDialogFrame5CloseUi");
    add<CommonDialogFrame6CloseUi>("CommonDialogFrame6CloseUi");
    // The red-point tree lives for the run and is the layouts' badge source from here on.
    RedPointCenter::instance();
}
