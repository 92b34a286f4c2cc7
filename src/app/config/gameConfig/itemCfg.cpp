#include "app/config/gameConfig/itemCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/shopCfg.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(itemCfg);

namespace {

const RewardKinds::Registration kRewardKind{1, &itemCfg::presentReward};

std::optional<long long> wholeId(const std::string& id) {
    if (id.empty() || id.size() > 15 ||
        !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(id);
}

// The value that an item's description text shows.
LocalValue descValue(const std::string& id) {
    auto number = wholeId(id);
    if (!number) return "";
    if (*number == 1076 || *number == 1121 || *number == 1131) {
        auto contents = engine::textOr(engine::member(itemCfg::get(id), "randomId"));
        auto fields = Split(contents, "_");
        return fields.size() > 1 ? fields[1] : "";
    }
    if (*number >= 1022 && *number <= 1035) {
        const auto& price = engine::member(shopCfg::get(id), "saleValue");
        return price.is_null() ? LocalValue("") : LocalValue(price);
    }
    if (*number == 1130) {
        const auto& hours = gameCfg::get("robProtectTime");
        return hours.is_null() ? LocalValue("") : LocalValue(hours);
    }
    return "";
}

}  // namespace

std::optional<long long> itemCfg::type(std::string_view id) {
    return engine::wholeOf(engine::member(get(id), "type"), "type");
}

std::optional<long long> itemCfg::sortid(std::string_view id) {
    return engine::wholeOf(engine::member(get(id), "sortid"), "sortid");
}

int itemCfg::quality(std::string_view id) {
    auto value = engine::wholeOf(engine::member(get(id), "quality"), "quality");
    return value && *value >= 1 && *value <= 6 ? static_cast<int>(*value) : 1;
}

std::string itemCfg::icon(const std::string& id) {
    const auto& value = engine::member(get(id), "icon");
    const std::string icon = engine::textOr(value);
    if (icon.empty() || icon == "0")
        return isPlainId(id) ? "ccs/UiImages/icon/item_" + id + ".png" : kDefaultIcon;
    if (icon == "commonIcon_img_tuzhi_big_1.png") return "ccs/UiImages/common/" + icon;
    if (icon.find("active_newyear") != std::string::npos)
        return "languageRes/" + getPlatLanguage() + "/newactivity/" + icon;
    if (icon == "IconGold.png" || icon == "IconDiamond.png") return "ccs/UiImages/commonIcon/" + icon;
    return "ccs/UiImages/icon/" + icon;
}

std::string itemCfg::desc(const std::string& id) {
    return getlocal("item_desc_" + id, {descValue(id)});
}

bool itemCfg::presentReward(RewardRecord& record) {
    if (!record.rewardId || !get(*record.rewardId).is_object()) return false;
    const std::string& id = *record.rewardId;
    record.quality = quality(id);
    record.icon = icon(id);
    record.title = getlocal("item_" + id);
    record.shortTitle = record.title;
    record.desc = desc(id);
    return true;
}
