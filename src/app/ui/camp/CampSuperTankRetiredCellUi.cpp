#include "app/ui/camp/CampSuperTankRetiredCellUi.h"

#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/CheckBox.h"

namespace {
std::shared_ptr<BaseUi> makeCell(std::string reward, std::function<void()> callback,
                                 std::weak_ptr<BaseUi> delegate) {
    return BaseUi::make<CampSuperTankRetiredCellUi>(std::move(reward), std::move(callback),
                                                    std::move(delegate));
}
// Made by name with its C++ arguments (the choose-one package dialog's callback and itself).
const engine::ClassRegistrar<BaseUi, CampSuperTankRetiredCellUi> registrar{"CampSuperTankRetiredCellUi",
                                                                           &makeCell};
const DevOpener devOpener{
    "CampSuperTankRetiredCellUi",
    {.arguments = {{"reward", DevOpener::Kind::Text}},
     .sample = "26_1_13000",
     .make = [](const nlohmann::json& args) { return makeCell(engine::valueText(args.at(0)), {}, {}); }}};
}  // namespace

CampSuperTankRetiredCellUi::CampSuperTankRetiredCellUi(std::string selectedPaper, Callback callback,
                                                       std::weak_ptr<BaseUi> delegate)
    : BaseListViewCellUi(uiPath("camp", "CampSuperTankRetiredCellUi")),
      selectedPaper_(std::move(selectedPaper)),
      callback_(std::move(callback)),
      delegate_(std::move(delegate)) {
    FLEET_HANDLERS(CampSuperTankRetiredCellUi, selectedButtonClick);
}

void CampSuperTankRetiredCellUi::bindUiNode() {
    if (auto* holder = field("commonitemPabel"))
        holder->addChild(BaseUi::make<CommonItemCellUi>(selectedPaper_, true, std::nullopt, true));
    if (auto* tick = field<engine::CheckBox>("selectCheckBox")) tick->setTouchEnabled(false);
    show(false);
}

void CampSuperTankRetiredCellUi::show(bool flag) {
    if (auto* box = field("yellowBoxImage")) box->setVisible(flag);
    if (auto* tick = field<engine::CheckBox>("selectCheckBox")) tick->setSelected(flag);
}

bool CampSuperTankRetiredCellUi::isChosen() const {
    auto* box = findField("yellowBoxImage");
    return box && box->isVisible();
}

void CampSuperTankRetiredCellUi::setVisibleBoxImage(bool flag) {
    show(flag);
    if (callback_) callback_();
}

void CampSuperTankRetiredCellUi::setVisibleBoxImagefalse() {
    show(false);
}

void CampSuperTankRetiredCellUi::selectedButtonClick() {
    setVisibleBoxImage(true);
}
