/*
 * Builds and places the labels that several contest screens have in common. The functions keep no
 * state and do nothing when a node they need is null.
 */
#include "app/ui/allianceContest/ContestRankTexts.h"

#include "app/config/GlobalFunctions.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"

namespace {
constexpr double kEmptySize = 34;
constexpr int kOverOthers = 10;
}  // namespace

void ContestRankTexts::addArtTitle(engine::Node* holder, const std::string& text) {
    if (!holder) return;
    const std::string font = "languageRes/" + getPlatLanguage() + "/arttext.fnt";
    // The art font is looked for first, because not every language has to bring one; the usual
    // font takes its place.
    const bool bitmap = engine::FileUtils::instance().isFileExist(font);
    auto title = engine::Label::create(text, bitmap ? font : getFont(), engine::Label::kDefaultFontSize);
    const engine::Size size = holder->contentSize();
    title->setPosition(size.width / 2, size.height / 2);
    holder->addChild(title);
}

void ContestRankTexts::centrePair(engine::Label* zid, engine::Label* name) {
    if (!zid || !name) return;
    const double zidWidth = zid->contentSize().width;
    const double nameWidth = name->contentSize().width;
    const double centre = zid->position().x;
    // The old x of `zid` is the middle of the pair. With x 200 and widths 60 and 100, left is 120,
    // so `zid` covers 120 to 180 and `name` 180 to 280. Since `zid` moves, a second call would
    // take its new place as the middle and shift the pair.
    const double left = centre - (zidWidth + nameWidth) / 2;
    zid->setPosition(left + zidWidth * zid->anchorPoint().x, zid->position().y);
    name->setPosition(left + zidWidth + nameWidth * name->anchorPoint().x, name->position().y);
}

void ContestRankTexts::addEmptyText(engine::Node* rootPanel) {
    if (!rootPanel) return;
    auto empty = engine::Label::create(getlocal("alliancebossnillab"), getFont(), kEmptySize);
    empty->setName("emptyLabel");
    const engine::Size size = rootPanel->contentSize();
    empty->setPosition(size.width / 2, size.height / 2);
    rootPanel->addChild(empty, kOverOthers);
}
