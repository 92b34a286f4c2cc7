/*
 * Splits the reward text into cells, sizes the list to their number, and decides by form whether
 * closing runs the callback. The paths out meet in close2, which does the base close alone; close
 * puts the callback in front of it for every form but 1, and the draw-again button runs the
 * callback itself.
 */
#include "app/ui/commonDialog/CommonRewardNewUi.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, CommonRewardNewUi, nlohmann::json);
static const DevOpener devOpener{
    "CommonRewardNewUi",
    {.arguments = {{"rewards", DevOpener::Kind::Json}}, .sample = R"("1_2_1012|3_5000|4_20")"}};

CommonRewardNewUi::CommonRewardNewUi(nlohmann::json rewards, Callback callback, std::optional<int> utype,
                                     nlohmann::json bttitle)
    : BaseDialog(uiPath("commonDialog", "CommonRewardNewUi")),
      rewardId_(std::move(rewards)),
      callBack_(std::move(callback)),
      utype_(utype.value_or(0)),
      bttitle_(std::move(bttitle)) {
    FLEET_HANDLERS(CommonRewardNewUi, blueButtonClick, luckD1ButtonClick, okButtonClick);
}

void CommonRewardNewUi::bindLocalString() {
    // Only the value 1 selects the draw form; an absent type was stored as 0, and any other number
    // behaves like 0.
    const bool draw = utype_ == 1;
    for (const char* name : {"luckD1Button", "okButton", "consumeSprite", "consumelab"})
        if (auto* node = field(name)) node->setVisible(draw);
    if (auto* blue = field("blueButton")) blue->setVisible(!draw);
    if (draw) {
        setStringForButton("luckD1Button", engine::valueText(engine::member(bttitle_, "btnName")));
        setStringForLabel("consumelab", engine::valueText(engine::member(bttitle_, "consume")));
        setLocalStringForButton("okButton", "confirm");
    } else {
        setLocalStringForButton("blueButton", "confirm");
    }
}

void CommonRewardNewUi::init() {
    BaseDialog::init();
    setActionType(kPopAction);
    std::vector<std::string> items;
    // Empty pieces are dropped, so "1_2_1012||3_5000" gives two cells.
    if (rewardId_.is_string())
        for (const std::string& item : Split(rewardId_.get<std::string>(), "|"))
            if (!item.empty()) items.push_back(item);
    auto* area = field("listViewPanel");
    if (!area) return;
    int count = static_cast<int>(items.size());
    if (count > kMostInARow)
        count = kMostInARow;
    else
        area->setContentSize(kOneRowArea);
    // Two rewards make a row of two in the 450 by 170 area; six make rows of four in the layout's
    // own area. With no rewards the count is 0, and the maximum keeps the row length at 1.
    auto list = ListView::create(*area, kCellSize.width, kCellSize.height, 1, std::max(count, 1));
    list->setBounceEnabled(false);
    listView_ = list.get();
    for (const std::string& item : items)
        listView_->addCell(BaseUi::make<CommonItemCellUi>(item, true, std::nullopt, true));
    if (auto* title = field<engine::Sprite>("titleSprite"))
        loadTextureForSprite(title, "languageRes/" + getPlatLanguage() + "/common/newactivity_wenzibt.png");
}

void CommonRewardNewUi::runCallback() {
    if (callBack_) callBack_();
}

void CommonRewardNewUi::close() {
    if (utype_ != 1) {
        // The callback may release the last other reference to the popup, so this one holds it
        // until close2 is done.
        auto keep = shared_from_this();
        runCallback();
    }
    close2();
}

void CommonRewardNewUi::close2() {
    BaseDialog::close();
}

void CommonRewardNewUi::blueButtonClick() {
    close();
}

void CommonRewardNewUi::luckD1ButtonClick() {
    if (utype_ != 1) return;
    auto keep = shared_from_this();
    // The callback is run here directly, because close skips it in form 1.
    runCallback();
    close2();
}

void CommonRewardNewUi::okButtonClick() {
    close2();
}
