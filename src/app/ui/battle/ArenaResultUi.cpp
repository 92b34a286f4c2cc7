/*
 * Shows what an arena fight earned by laying rich-text lines over the labels of the layout.
 * setIsWin stores the points, picks the score from gameCfg and writes the lines that are fixed
 * from then on, while tick writes those that follow the Arena model. The fight's score has two
 * forms, with and without activity points, which share one place but carry different tags.
 * Whichever method writes one form, the other removes the other form.
 */
#include "app/ui/battle/ArenaResultUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Arena.h"
#include "app/models/Notification.h"
#include "app/ui/battle/VersusNames.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ArenaResultUi);
// A won arena fight, as the battle's result dialog shows it, with its activity and credit points.
static const DevOpener devOpener{"ArenaResultUi",
                                 {.arguments = {{"isWin", DevOpener::Kind::Flag},
                                                {"activityPoint", DevOpener::Kind::Number, true},
                                                {"creditNum", DevOpener::Kind::Number, true}},
                                  .sample = "true,0,12",
                                  .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                                      // Arguments count from 1. The sample has no activity points,
                                      // so its score line is written by tick and not by setIsWin.
                                      auto panel = BaseUi::make<ArenaResultUi>();
                                      panel->setIsWin(listAt(args, 1), listAt(args, 2), listAt(args, 3));
                                      return panel;
                                  }}};
REGISTER_CLASS(BaseUi, ArenaAndRobLoseUi);

namespace {
constexpr int kLineFontSize = 20;

// Only null and false mean a loss; the number 0 and an empty string count as a win.
bool countsAsWin(const nlohmann::json& isWin) {
    return !isWin.is_null() && !(isWin.is_boolean() && !isWin.get<bool>());
}
}  // namespace

ArenaResultUi::ArenaResultUi() : BaseUi(uiPath("battle", "ArenaResultUi")) {}

void ArenaResultUi::bindUiNode() {
    loadTextureForSprite(field<engine::Sprite>("rankTitleSprite"),
                         "languageRes/" + getPlatLanguage() + "/battle/winLose_img_zi_jingjichang.png");
}

void ArenaResultUi::setIsWin(const nlohmann::json& isWin, const nlohmann::json& activityPoint,
                             const nlohmann::json& millitaryPoint) {
    activityPoint_ = engine::numberOr(activityPoint, 0);
    millitaryPoint_ = engine::numberOr(millitaryPoint, 0);
    if (countsAsWin(isWin)) {
        score_ = engine::numberOr(gameCfg::get("arenaFightSuccess"), 0);
        // Set for a win only; a lost fight leaves the arena list's change flag alone.
        Notification::instance().setArenaListChange(true);
    } else {
        score_ = engine::numberOr(gameCfg::get("arenaFightFail"), 0);
    }
    putLine("rank1DescLabel", kCreditLine, getlocal("arena_result_tip3", {millitaryPoint_}));
    if (activityPoint_ != 0)
        putLine("rankDescLabel", kScoreWithActivityLine,
                getlocal("arena_result_tip2", {*score_, activityPoint_}));
    else
        removeLine(kScoreWithActivityLine);
}

void ArenaResultUi::tick(double) {
    setStringForLabel("rankLabel", std::to_string(Arena::instance().getRankDiff()));
    // score_ is empty until setIsWin has run, so no score line appears before that. The change
    // check keeps the rich-text node from being rebuilt on every tick.
    if (score_ && onValueChange("ArenaResultUiscore", *score_)) {
        if (activityPoint_ == 0)
            putLine("rankDescLabel", kScoreLine, getlocal("arena_result_tip1", {*score_}));
        else
            removeLine(kScoreLine);
    }
    const long long own = Arena::instance().getMyScore();
    if (onValueChange("ArenagetMyscore", own))
        putLine("rankDesc1Label", kOwnScoreLine, getlocal("arena_result_tip", {own}));
    showVersusNames(*this, "anameLabel", "bnameLabel", true);
}

// The label serves only as a marker for the place: it is emptied and a centred rich-text node is
// put at its position. If the label or the panel is missing, the method returns before touching
// anything, so an earlier line stays.
void ArenaResultUi::putLine(const char* place, int tag, const std::string& text) {
    auto* label = field<engine::Label>(place);
    auto* panel = field("InfoPanel");
    if (!label || !panel) return;
    label->setString("");
    // Adding a child does not replace one with the same tag, so the old line has to go first or
    // both would be drawn.
    removeLine(tag);
    RichTextNode::Style style;
    style.fontSize = kLineFontSize;
    style.color = {255, 255, 255};
    style.align = engine::TextAlignH::Center;
    style.shadow = true;
    auto line = RichTextNode::create(kLineWidth, text, style);
    line->setAnchorPoint({0.5, 0.5});
    // The position is copied without conversion, so label and panel must share the same
    // coordinates.
    line->setPosition(label->position());
    line->setTag(tag);
    panel->addChild(line);
}

// Serves putLine when it replaces a line, and setIsWin and tick when they drop the score form that
// does not apply.
void ArenaResultUi::removeLine(int tag) {
    if (auto* panel = findField("InfoPanel")) panel->removeChildByTag(tag);
}

ArenaAndRobLoseUi::ArenaAndRobLoseUi() : BaseUi(uiPath("battle", "ArenaAndRobLoseUi")) {}

void ArenaAndRobLoseUi::tick(double) {
    showVersusNames(*this, "anameLabel", "bnameLabel", true);
}
