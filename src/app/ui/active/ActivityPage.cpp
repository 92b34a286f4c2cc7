#include "app/ui/active/ActivityPage.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace activityPage {

namespace {

std::tm localDate(double seconds) {
    const auto t = static_cast<std::time_t>(engine::wholeNumber(seconds).value_or(0));
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace

std::string windowText(const nlohmann::json& state) {
    const std::tm start = localDate(engine::numberOr(engine::member(state, "st"), 0));
    const std::tm last = localDate(engine::numberOr(engine::member(state, "et"), 0) - 1);
    return getlocal("limtanktimeinfo", {start.tm_mon + 1, start.tm_mday, last.tm_mon + 1, last.tm_mday});
}

double secondsLeft(const nlohmann::json& state) {
    return engine::numberOr(engine::member(state, "et"), 0) - static_cast<double>(base().serverTime);
}

void refreshHeader(BaseUi& page, const nlohmann::json& state, bool redLastDay) {
    if (!state.is_object()) return;
    page.setStringForLabel("active_time", windowText(state));
    const double left = secondsLeft(state);
    page.setStringForLabel("alltimeLable", activityTime(left));
    if (redLastDay && left <= kLastDaySeconds)
        if (auto* label = page.field<engine::Label>("alltimeLable"))
            label->setTextColor({kLastDayColour.r, kLastDayColour.g, kLastDayColour.b, 255});
}

std::shared_ptr<engine::Label> addTitle(engine::Node& parent, engine::Vec2 at, const std::string& key,
                                        double scale) {
    const std::string font = "languageRes/" + getPlatLanguage() + "/activity_font.fnt";
    // Editions that ship no activity font set their titles in their own font.
    const bool bitmap = engine::FileUtils::instance().isFileExist(font);
    auto title =
        engine::Label::create(getlocal(key), bitmap ? font : getFont(), engine::Label::kDefaultFontSize);
    title->setName("fntTitle");
    title->setAnchorPoint({0.5, 0.5});
    title->setPosition(at);
    title->setScale(scale);
    parent.addChild(title);
    return title;
}

std::shared_ptr<engine::Label> titleInPlaceOf(BaseUi& page, const std::string& labelField,
                                              const std::string& key, double scale) {
    auto* label = page.field(labelField);
    if (!label || !label->parent()) return nullptr;
    label->setVisible(false);
    return addTitle(*label->parent(), label->position(), key, scale);
}

void placeEndlessTimeLine(BaseUi& page) {
    auto* title = page.field<engine::Label>("leftTimeTitleLabel");
    auto* text = page.field<engine::Label>("leftTimeLabel");
    if (!title || !text) return;
    title->setAnchorPoint({0, 0.5});
    title->setPosition(engine::numberOr(gameCfg::get("activity_base_x"), 0), title->position().y);
    title->setFontSize(static_cast<int>(engine::numberOr(gameCfg::get("activity_fontSize"), 22)));
    text->setAnchorPoint({0, 0.5});
    text->setPosition(title->position().x + title->contentSize().width, title->position().y);
    text->setFontSize(static_cast<int>(engine::numberOr(gameCfg::get("activity_fontSize_small"), 18)));
}

void openRecharge() {
    BaseDialog::openDialogUi("ChargeDialog");
}

std::vector<std::string> sortedMarks(const nlohmann::json& rows) {
    const auto number = [](const std::string& key) -> std::optional<long long> {
        long long value = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
        if (error != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
        return value;
    };
    std::vector<std::string> keys;
    if (rows.is_object())
        for (const auto& [key, row] : rows.items())
            keys.push_back(key);
    std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
        const auto na = number(a), nb = number(b);
        if (na && nb) return *na < *nb;
        if (na || nb) return na.has_value();
        return a < b;
    });
    return keys;
}

void showMarkButton(BaseUi& owner, const std::string& buttonField, MarkState state) {
    auto* button = owner.field<engine::Button>(buttonField);
    setButtonDisable(button, state != MarkState::Claimable);
    if (state == MarkState::Claimed) owner.setLocalStringForButton(buttonField, "GrowthPlanCellGet2");
}

}  // namespace activityPage
