/*
 * Opens a titled dialog and fills a list with rows created through the class registry, since the
 * row class is known here only by name. The list is made only after the class is found to be
 * registered and its size can be read. If either check fails the reason is logged, the dialog
 * still opens and `pLevelListView()` stays null.
 */
#include "app/ui/commonDialog/CommonLucktoturnReward.h"

#include <stdexcept>

#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, CommonLucktoturnReward, std::string);
static const DevOpener devOpener{"CommonLucktoturnReward",
                                 {.arguments = {{"title", DevOpener::Kind::Text}}, .sample = "Bonus table"}};

CommonLucktoturnReward::CommonLucktoturnReward(std::string title)
    : BaseDialog(uiPath("commonDialog", "CommonLucktoturnReward")), title_(std::move(title)) {}

void CommonLucktoturnReward::bindLocalString() {
    setLocalStringForLabel("noteslabe", "lucktoturnbonustips");
}

void CommonLucktoturnReward::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(frameUi())) frame->setTitle(title_);
    auto* panel = field("contentPanel");
    if (!panel) return;
    if (!engine::ClassRegistry::instance().has<BaseUi>("LucktoturnRewardCellUi")) {
        engine::log(
            "CommonLucktoturnReward: the lucky-turn rows (LucktoturnRewardCellUi) are not registered yet");
        return;
    }
    engine::Size row;
    // Reading the row size can throw, and catching it here costs the dialog its rows but not its
    // title and note.
    try {
        row = BaseUi::getStaticSize("LucktoturnRewardCellUi", uiPath("active", "LucktoturnRewardCellUi"));
    } catch (const std::exception& e) {
        engine::log("CommonLucktoturnReward: no size for its rows: ", e.what());
        return;
    }
    // The factor leaves space between rows: a row 100 high takes up 130.
    auto list = ListView::create(*panel, row.width, row.height * kRowHeightFactor, 1);
    list_ = list.get();
    // Each factory copies its own row number, 1 to 5, because a reference to the loop variable
    // would dangle if the list ran the factory after the loop.
    for (int i = 1; i <= kRows; ++i)
        list_->addCell([i]() -> std::shared_ptr<engine::Node> {
            if (auto row = engine::ClassRegistry::instance().create<BaseUi>("LucktoturnRewardCellUi",
                                                                            nlohmann::json::array({i})))
                return row;
            // An empty node stands in for a row that could not be created, so the factory does not
            // return null.
            return std::make_shared<engine::Node>();
        });
}
