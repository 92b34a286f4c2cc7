/*
 * Shows the limited-ship draw together with its ranking rows, on top of the rules in
 * LimTankDrawDialog. init() fills in the ship's name and pictures, creates the list and only then
 * calls getRanking(). That request passes through two hooks here: rankingAsked() empties the list
 * before it goes out, and showRanking() fills it from the reply. The list is the state they share,
 * and both leave it alone when the layout gave no panel to build it in.
 */
#include "app/ui/active/draws/LimTankDialog.h"

#include <nlohmann/json.hpp>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Tank.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// Its one argument is accepted and not used.
static const engine::ClassRegistrar<BaseUi, LimTankDialog> registrar{
    "LimTankDialog",
    [](const nlohmann::json&) -> std::shared_ptr<BaseUi> { return BaseUi::make<LimTankDialog>(); }};

LimTankDialog::LimTankDialog() : LimTankDrawDialog(uiPath("active", "LimTankDialog")) {}

const nlohmann::json& LimTankDialog::state() const {
    return Activity::instance().getLimTank();
}

// There is no fallback blueprint here. An empty id makes featuredShip() and shipName() empty too,
// which is why init() tests the ship before it loads pictures.
std::string LimTankDialog::featuredPaper() const {
    return idText(engine::member(ActivityCfg::instance().getCfgByKey(kKey), "paperId")).value_or("");
}

void LimTankDialog::bindLocalString() {
    LimTankDrawDialog::bindLocalString();
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("rankLable", "limtankrank");
    setLocalStringForLabel("DowndesLabel", "limtankpiecedes");
    setLocalStringForLabel("rankingLable", "limtankrranking");
    setStringForLabel("rankingnumLable", "");
}

void LimTankDialog::init() {
    LimTankDrawDialog::init();
    const std::string name = shipName();
    activityPage::fontLabelInPlaceOf(*this, "TitleLable", getlocal("limActivity_limtank") + "--" + name,
                                     kTitleFont);
    activityPage::fontLabelInPlaceOf(*this, "rankingTtile", getlocal("limtankrankingtitle"), kTitleFont);
    activityPage::fontLabelInPlaceOf(*this, "UpdesLabel", getlocal("limtankupDes"), kTitleFont);
    setStringForLabel("tanknameLable", name);
    const std::string ship = featuredShip();
    if (!ship.empty()) {
        if (auto* sprite = field<engine::Sprite>("tanksprite"))
            PlatformManager::instance().loadTextureForSprite(*sprite, Tank::getTankXImage(ship));
        if (auto* sprite = field<engine::Sprite>("tankTypeSprite"))
            PlatformManager::instance().loadTextureForSprite(*sprite, Tank::getTankTypeImage(ship));
    }
    // The label's own dimensions are read before rich text takes its place, so the new text keeps
    // the box that the layout gave the label. A label that the layout lacks is skipped.
    for (const auto& [labelField, text] :
         {std::pair{"activityDescLabel", getlocal("limtankinfodes3", {name})},
          std::pair{"rankingRewardLable", getlocal("limtankinfodes2") + getlocal("limtankinfodes4")}})
        if (auto* label = field<engine::Label>(labelField))
            activityPage::richTextOfTextInPlaceOf(*this, labelField, text, label->dimensions(),
                                                  kExplanationFontSize);
    // The list has to exist before getRanking() below, since showRanking() drops the rows when
    // there is no list. Its cell size comes from LimtankCellUi, so the two stay in step.
    if (auto* panel = field("listViewPanel")) {
        const engine::Size row = LimtankCellUi::staticSize();
        listView_ = ListView::create(*panel, row.width, row.height, 1);
    }
    getRanking();
}

void LimTankDialog::showTimeLeft(const nlohmann::json& limtank, double left) {
    setStringForLabel("active_time", activityPage::windowText(limtank) + "(" + activityTime(left) + ")");
}

void LimTankDialog::rankingAsked() {
    if (listView_) listView_->clear();
}

void LimTankDialog::showRanking(const nlohmann::json& data) {
    // The base class writes the player's own place first, so that label is filled even when there
    // is no list for the rows.
    LimTankDrawDialog::showRanking(data);
    if (!listView_) return;
    // A draw asks twice (after its reply and after the reveal): the last reply shows alone.
    listView_->clear();
    // Places come from the order of the reply and not from a field in it: the first entry is shown
    // as 1, the second as 2. Equal scores therefore still get different places.
    int place = 0;
    for (const nlohmann::json& entry : engine::arrayOr(engine::member(data, "rank"))) {
        const std::string at = std::to_string(++place);
        const std::string name = engine::valueText(engine::member(entry, "name"));
        const std::string score = engine::valueText(engine::member(entry, "score"));
        // The cell is made by a callback, so the three texts are captured by value. References to
        // these loop locals would dangle if the list built the cell later.
        listView_->addCell([at, name, score]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<LimtankCellUi>(at, name, score);
        });
    }
}

void LimTankDialog::closeButtonClick() {
    close();
    // After close() the code uses only constants and the cache, no member of the dialog. The loop
    // removes twelve names, from kuang001.png to kuang0012.png; the number is appended as it is,
    // without padding.
    ResourceCache& cache = ResourceCache::current();
    for (int n = 1; n <= kDrawFrames; ++n)
        cache.removeSpriteFrameByName(kDrawFrame + std::to_string(n) + ".png");
}
