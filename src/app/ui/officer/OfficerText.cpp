#include "app/ui/officer/OfficerText.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/officerCfg.h"
#include "engine/core/JsonRead.h"

namespace officerText {

bool known(const std::string& id) {
    return !id.empty() && officerCfg::get(id).is_object();
}

std::string name(const std::string& id) {
    return known(id) ? getlocal("officer_name_" + id) : std::string("**");
}

long long quality(const std::string& id) {
    return engine::wholeOr(engine::member(officerCfg::get(id), "quality"), 0, "quality");
}

long long country(const std::string& id) {
    return engine::wholeOr(engine::member(officerCfg::get(id), "country"), 0, "country");
}

engine::Color3B qualityColour(long long quality) {
    if (commonCfg::isLoaded())
        if (auto rgb = commonCfg::instance().qualityColour(static_cast<int>(quality)))
            return {rgb->r, rgb->g, rgb->b};
    return {};
}

std::string rankTitle(long long change) {
    return getlocal("officerMillitary" + std::to_string(change));
}

std::string flagImage(long long country) {
    return "ccs/UiImages/banner/country_flag_" + std::to_string(country) + ".png";
}

const std::array<Attribute, 5>& attributes() {
    using S = OfficerRecord::Stats;
    static const std::array<Attribute, 5> list{{
        {"officerLive", &S::Hp, &S::hpRate, "hp", "hpRate"},
        {"tech_target_t1", &S::dm1, &S::rateDm1, "dm1", "rateDm1"},
        {"tech_target_t3", &S::df1, &S::rateDf1, "df1", "rateDf1"},
        {"tech_target_t2", &S::dm2, &S::rateDm2, "dm2", "rateDm2"},
        {"tech_target_t4", &S::df2, &S::rateDf2, "df2", "rateDf2"},
    }};
    return list;
}

double valueAt(const std::string& id, const Attribute& attribute, long long level, long long change) {
    const auto& row = officerCfg::get(id);
    const double base = engine::numberOr(listAt(engine::member(row, attribute.baseColumn), change + 1), 0);
    const double rate = engine::numberOr(listAt(engine::member(row, attribute.rateColumn), change + 1), 0);
    return base + static_cast<double>(level - 1) * rate;
}

engine::Color3B litColour() {
    if (commonCfg::isLoaded())
        if (auto rgb = commonCfg::instance().colour("colorGreen2")) return {rgb->r, rgb->g, rgb->b};
    return {14, 182, 97};
}

}  // namespace officerText
