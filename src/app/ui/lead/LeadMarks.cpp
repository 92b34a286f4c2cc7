#include "app/ui/lead/LeadMarks.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "engine/scene/Action.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Node.h"

namespace LeadMarks {

std::string leaderHeadPicture() {
    if (getPlatLanguage() == "jp") return "languageRes/jp/common/leaderHead_img_1.webp";
    return "ccs/BigImages/userHead/leaderHead_img_1.webp";
}

std::string continuePicture() {
    return "languageRes/" + getPlatLanguage() + "/common/commonPanelParts_img_continue.png";
}

void runRound(engine::Node& node, engine::Vec2 start, const std::vector<engine::Vec2>& legs, double speed) {
    node.stopAllActions();
    node.setPosition(start);
    if (!(speed > 0)) return;
    double length = 0;
    engine::FiniteActions moves;
    for (engine::Vec2 leg : legs) {
        const double legLength = std::hypot(leg.x, leg.y);
        length += legLength;
        moves.push_back(std::make_shared<engine::MoveBy>(legLength / speed, leg));
    }
    if (length <= 0) return;
    node.runAction(std::make_shared<engine::RepeatForever>(std::make_shared<engine::Sequence>(moves)));
}

void swingForever(engine::Node& node, engine::Vec2 by, double seconds) {
    node.runAction(std::make_shared<engine::RepeatForever>(
        engine::sequence(std::make_shared<engine::MoveBy>(seconds, by),
                         std::make_shared<engine::MoveBy>(seconds, engine::Vec2{-by.x, -by.y}))));
}

}  // namespace LeadMarks
