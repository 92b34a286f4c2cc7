/*
 * Builds a head icon from sprites and keeps it in step with the crew models. build() takes the
 * values from getRelevantValue(), adds the pictures and stores plain pointers to them; the node
 * tree owns the sprites, and a pointer stays null for a part the type does not have. onEnter()
 * puts a refreshing cell on the refresh list of base(), and onExit() takes it off. In between,
 * fastTick() compares the models with values_ and count_ and touches only the parts that differ.
 */
#include "app/ui/crew/CrewIconHeadCell.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/crewCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/Crew.h"
#include "app/models/Formation.h"
#include "app/models/OtherFormation.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/crew/CrewRules.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

std::shared_ptr<engine::Sprite> sprite(const std::string& picture, const char* name) {
    auto made = PlatformManager::instance().createSprite(picture);
    made->setName(name);
    return made;
}

}  // namespace

// Cells should be made through here: the constructor only stores its arguments, and without
// build() a cell has no size, pictures or tap handler.
std::shared_ptr<CrewIconHeadCell> CrewIconHeadCell::create(const Params& params, Callback callBack) {
    auto cell = std::make_shared<CrewIconHeadCell>(params, std::move(callBack));
    cell->build();
    return cell;
}

CrewIconHeadCell::CrewIconHeadCell(const Params& params, Callback callBack)
    : params_(params), callBack_(std::move(callBack)), select_(params.select) {
    setName("CrewIconHeadCell");
}

CrewIconHeadCell::~CrewIconHeadCell() = default;

// Works in layers, where later steps override earlier ones: defaults of level 1 and quality 1,
// then the held record, then the table's post, then the rules of the type. A known member who is
// not held keeps level 1 and quality 1, except that type 3 sets the level to 0.
CrewIconHeadCell::Values CrewIconHeadCell::getRelevantValue(int type, const std::string& id, int pos) const {
    Values values;
    values.pos = pos;
    // The name line depends on the pos passed in, not on the table's post read below: a cell made
    // with pos 0 can show a post badge and still have no name.
    values.isText = pos != 0;
    if (crewCfg::has(id)) {
        const nlohmann::json& row = crewCfg::get(id);
        const nlohmann::json& info =
            params_.isOtherCrew ? Crew::instance().getOtherInfo() : Crew::instance().getInfo();
        const nlohmann::json& held = engine::member(info, id);
        if (held.is_object()) {
            values.lv = engine::wholeOr(engine::member(held, "level"), 1, "level");
            // Pieces take the quality from the table row, the other types from the player's own
            // record.
            values.quality = engine::wholeOr(engine::member(type == 3 ? row : held, "quality"), 1, "quality");
        }
        values.pos = engine::wholeOr(engine::member(row, "pos"), 0, "pos");
        if (type == 3) values.lv = 0;
        if (type == 2) values.isState = Formation::instance().getCrewMemberData().count(id) > 0;
    }
    // Must come last to win over the held record: a member held at level 12 and quality 3, shown
    // with params_.quality 5, gives level 0, quality 5 and no name line. The post is kept.
    if (type == 4) {
        values.lv = 0;
        values.quality = params_.quality;
        values.isState = false;
        values.isText = false;
    }
    return values;
}

std::string CrewIconHeadCell::framePicture(long long quality) const {
    return "#" + getQualityBg(kFrameStyle, static_cast<int>(quality));
}

void CrewIconHeadCell::build() {
    values_ = getRelevantValue(params_.type, params_.id, params_.pos);
    const engine::Size size = values_.isText ? kSizeWithName : kSize;
    setContentSize(size);
    setAnchorPoint({0.5, 0.5});
    // With a name line the cell is 125 high and the icon's centre lies at 62.5 + 6 = 68.5, which
    // leaves room for the text below; without one it lies at 52.5.
    const engine::Vec2 centre{size.width / 2, size.height / 2 + (values_.isText ? kNameRaise : 0)};

    if (params_.type == 0) {
        auto shadow = sprite(std::string("#") + CrewRules::kEmptyHead, "shadow");
        shadow->setPosition(centre);
        head_ = shadow.get();
        addChild(shadow);
    } else {
        auto frame = sprite(framePicture(values_.quality), "frame");
        frame->setPosition(centre);
        frame_ = frame.get();
        addChild(frame);
        auto head = sprite("#" + CrewRules::headPicture(params_.id), "head");
        head->setPosition(centre);
        head_ = head.get();
        addChild(head);
        buildBadges(centre);
    }

    auto selection = sprite(kSelectFrame, "selectFrame");
    selection->setPosition(centre);
    selection->setVisible(select_);
    selectFrame_ = selection.get();
    addChild(selection);

    if (values_.isText) buildName(centre);

    // A cell without a callback takes no touches. With one it does not swallow them, so a drag
    // that begins on a head can still reach the list around it.
    if (callBack_) {
        setTouchEnabled(true);
        setSwallowTouches(false);
        addClickEventListener([this](engine::Widget&) { tapped(); });
    }
}

// Places the badges on the corners of the 82-wide icon, not of the cell. For a centre of (52.5,
// 68.5), half is 41, so the top left is (11.5, 109.5) and the bottom right (93.5, 27.5).
void CrewIconHeadCell::buildBadges(engine::Vec2 centre) {
    const double half = kIconSide / 2;
    const engine::Vec2 topLeft{centre.x - half, centre.y + half};
    const engine::Vec2 topRight{centre.x + half, centre.y + half};
    const engine::Vec2 bottomLeft{centre.x - half, centre.y - half};
    const engine::Vec2 bottomRight{centre.x + half, centre.y - half};
    if (values_.lv > 0) {
        auto badge = sprite(kLevelBadge, "levelBadge");
        // The level label is a child of the badge and shrinks with it, so its font size of 36
        // appears as 18.
        badge->setScale(0.5);
        badge->setPosition(topLeft);
        auto level = engine::Label::create(std::to_string(values_.lv), getFont(), kLevelFontSize);
        level->setName("levelLabel");
        level->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
        levelLabel_ = level.get();
        badge->addChild(level);
        levelBadge_ = badge.get();
        addChild(badge);
    }
    if (values_.pos > 0) {
        auto post = sprite("#ccs/UiImages/crew/CrewPos" + std::to_string(values_.pos) + ".png", "postBadge");
        post->setPosition(bottomLeft);
        postBadge_ = post.get();
        addChild(post);
    }
    if (params_.type == 2 && values_.isState) {
        auto mark = sprite(kLineupMark, "lineupMark");
        mark->setPosition(topRight);
        lineupMark_ = mark.get();
        addChild(mark);
    }
    if (params_.type == 3) {
        count_ = engine::wholeOr(engine::member(Crew::instance().getPinfo(), params_.id), 0, "pinfo");
        auto count = engine::Label::create(std::to_string(count_), getFont(), kCountFontSize);
        count->enableOutline({0, 0, 0, 255}, 3);
        count->setName("countLabel");
        count->setAnchorPoint({1, 0});
        count->setPosition(bottomRight);
        countLabel_ = count.get();
        addChild(count);
        // The piece mark uses the same corner as the level badge; they never meet, because type 3
        // always has level 0.
        auto mark = sprite(kPieceMark, "pieceMark");
        mark->setPosition(topLeft);
        pieceMark_ = mark.get();
        addChild(mark);
    }
    if (params_.type >= 1 && params_.type <= 3) {
        auto point = sprite(kRedPoint, "redPoint");
        point->setPosition(topRight);
        // Hidden to match redShown_, which starts false; fastTick() shows the point on the first
        // frame that calls for it.
        point->setVisible(false);
        redPoint_ = point.get();
        addChild(point);
    }
}

void CrewIconHeadCell::buildName(engine::Vec2 centre) {
    std::string text;
    if (params_.type == 0) {
        text = getlocal("crewPoint_" + std::to_string(params_.pos));
    } else if (CrewRules::isMajor(params_.id)) {
        text = params_.isOtherCrew ? engine::valueText(OtherFormation::instance().getUser("nickname"))
                                   : Player::instance().nickname();
    } else {
        text = getlocal("crewName_" + params_.id);
    }
    auto name = engine::Label::create(text, getFont(1), kNameFontSize);
    name->setName("nameLabel");
    name->setHorizontalAlignment(engine::TextAlignH::Center);
    if (params_.wrapText) name->setDimensions(kWrapBox);
    name->setAnchorPoint({0.5, 1});
    // The anchor is the label's top edge, so the text hangs down from 2 below the icon: 68.5 - 41
    // - 2 = 25.5.
    name->setPosition(contentSize().width / 2, centre.y - kIconSide / 2 - 2);
    nameLabel_ = name.get();
    addChild(name);
}

void CrewIconHeadCell::setSelected(bool selected) {
    select_ = selected;
    if (selectFrame_) selectFrame_->setVisible(selected);
}

// A cell inside a list also needs listViewGlobalTouchBegin to be set; a cell outside a list skips
// that test.
void CrewIconHeadCell::tapped() {
    if (buttonGlobalDisable) return;
    if (isListViewCell(*this) && !listViewGlobalTouchBegin) return;
    if (callBack_) callBack_();
}

bool CrewIconHeadCell::refreshes() const {
    return params_.type >= 1 && params_.type <= 3 && !params_.isOtherCrew;
}

// Pieces call for the point when the member is not owned and the count reaches comNeed: with a
// need of 30, 30 pieces show it and 29 do not. For types 1 and 2 the need is that of the next
// quality, so a member at quality 2 is checked against 3. No need, or a need of 0, gives no point.
bool CrewIconHeadCell::wantsRedPoint() const {
    const std::string& id = params_.id;
    if (params_.type == 3) {
        const long long comNeed = engine::wholeOr(engine::member(crewCfg::get(id), "comNeed"), 0, "comNeed");
        return CrewRules::owned(id).is_null() && count_ >= comNeed;
    }
    const auto need = CrewRules::upNeed(id, values_.quality + 1);
    return need && *need > 0 && *need <= CrewRules::piecesHeld(id);
}

void CrewIconHeadCell::fastTick(double) {
    if (!refreshes()) return;
    if (params_.type == 3) {
        const long long count =
            engine::wholeOr(engine::member(Crew::instance().getPinfo(), params_.id), 0, "pinfo");
        if (count != count_) {
            count_ = count;
            if (countLabel_) countLabel_->setString(std::to_string(count));
        }
    } else {
        const Values now = getRelevantValue(params_.type, params_.id, params_.pos);
        // The texture is swapped on the existing sprite, so frame_ and the order of the children
        // stay valid.
        if (now.quality != values_.quality && frame_)
            loadTextureForSprite(frame_, getQualityBg(kFrameStyle, static_cast<int>(now.quality)));
        if (now.lv != values_.lv && levelLabel_) levelLabel_->setString(std::to_string(now.lv));
        values_.quality = now.quality;
        values_.lv = now.lv;
    }
    // Must follow the updates above, since wantsRedPoint() reads count_ and values_.quality.
    const bool red = wantsRedPoint();
    if (red != redShown_) {
        redShown_ = red;
        if (redPoint_) redPoint_->setVisible(red);
    }
}

void CrewIconHeadCell::onEnter() {
    engine::Panel::onEnter();
    // The list is given a shared pointer, so the cell must be owned by one before it enters the
    // scene.
    if (refreshes()) base().addNeedRefresh(std::dynamic_pointer_cast<CrewIconHeadCell>(shared_from_this()));
}

void CrewIconHeadCell::onExit() {
    // Called for every cell, including those that onEnter() did not add.
    base().removeFromNeedRefresh(this);
    engine::Panel::onExit();
}
