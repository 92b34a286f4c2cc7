/*
 * Plans the start-up work as one ordered list of steps and runs that list slice by slice. Planning
 * happens while the list is empty: it takes the size of each table and of the language file,
 * splits the large ones into parts and turns each step's weight into a slice number. Running moves
 * a single cursor along the list, so the order holds even when slices are skipped, and a step's
 * name counts as bound only after the step has returned. Reset clears list, cursor and names
 * together, so that the next load plans afresh.
 */
#include "app/app/ClassRegistration.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/ShieldCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/resCfg.h"
#include "app/managers/AudioManger.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

void wireModelTexts() {
    // An empty value list takes the one-argument getlocal; otherwise each string is first turned
    // into a LocalValue.
    ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
        std::vector<LocalValue> filled(values.begin(), values.end());
        return filled.empty() ? getlocal(key) : getlocal(key, filled);
    });
}

// What the resource release reads of the player and the tables; the ship queries come with the ships.
void wireResourceQueries() {
    // The queries hold functions, not values, so each call reads the player, the record or the
    // table as it is at that moment.
    resCfg::GameQueries queries;
    queries.switchRecord = [](const std::string& key) {
        return engine::wholeOf(SwitchRecord::instance().get(key), key);
    };
    queries.playerLevel = [] { return std::optional<long long>(Player::instance().level()); };
    queries.countryBattleNeedLevel = []() -> std::optional<long long> {
        // A level the table does not give stays nullopt instead of turning into 0.
        auto level = bigSwitchCfg::needLevel("countryBattleNeedLevel");
        return level ? engine::wholeNumber(*level, "countryBattleNeedLevel") : std::nullopt;
    };
    resCfg::instance().setGameQueries(std::move(queries));
}

void wireAudioSwitches() {
    AudioManger::instance().setSwitches(
        [] { return engine::wholeNumber(Setting::instance().getMusic(), "music"); },
        [] { return engine::wholeNumber(Setting::instance().getSoundeffect(), "soundeffect"); });
}

}  // namespace

ClassRegistration& ClassRegistration::instance() {
    static ClassRegistration registration;
    return registration;
}

ClassRegistration& ClassRegistration::load() {
    auto& registration = instance();
    // An empty list means not yet planned. A plan always holds the fixed steps, so a second load
    // keeps both list and cursor.
    if (registration.steps_.empty()) registration.planSteps();
    return registration;
}

void ClassRegistration::includeOnceOnFrame(int slice) {
    instance().include(slice);
}

void ClassRegistration::reset() {
    // A cursor left standing would skip the first steps of the next list.
    steps_.clear();
    next_ = 0;
    bound_.clear();
}

bool ClassRegistration::isBound(std::string_view name) const {
    // Table steps carry no name, so the store itself answers for the tables and bound_ only for
    // the named steps.
    return bound_.count(name) != 0 || GameConfigStore::instance().isBound(name) ||
           engine::ClassRegistry::instance().has(std::string(name));
}

void ClassRegistration::planSteps() {
    auto& tables = GameConfigStore::instance();
    std::size_t tableCount = tables.pendingCount();
    if (tableCount > 0) {
        // Channel and recharge module are set before pendingBytes is asked, because only the
        // tables in that answer get steps of their own.
        tables.setChannel(platCfg().running().text("pf"));
        // The recharge table is the module the edition names, "gemCfg" with the channel's copy or a variant.
        if (auto module = platCfg().running().text("gemConfig"); !module.empty())
            tables.addTable("gemCfg", module);
    }
    const std::vector<std::uintmax_t> tableBytes = tables.pendingBytes();
    for (std::size_t i = 0; i < tableBytes.size(); ++i) {
        const std::size_t parts = partsOf(tableBytes[i]);
        // The last table step also binds any table that a step before it added to the list.
        const bool last = i + 1 == tableBytes.size();
        // The parts share the file's weight equally: 200000 bytes make 3 parts of (4096 + 200000)
        // / 3 = 68032 each.
        for (std::size_t part = 1; part <= parts; ++part)
            steps_.push_back({"",
                              [parts, all = last && part == parts] {
                                  auto& store = GameConfigStore::instance();
                                  // The call names no table, so these steps rely on running in
                                  // list order, each with the part count planned for its table.
                                  store.loadNextPart(parts);
                                  if (all) store.loadAll();
                              },
                              double(kStepBytes + tableBytes[i]) / double(parts)});
    }

    const std::string language = getPlatLanguage();
    const std::uintmax_t languageBytes = wzCfg().fileBytes(language);
    const std::size_t languageParts = partsOf(languageBytes);
    // Only the last part carries the name, so "getlocal" is not bound while the language file is
    // partly read.
    for (std::size_t part = 1; part <= languageParts; ++part)
        steps_.push_back({part == languageParts ? "getlocal" : "",
                          [language, languageParts] {
                              if (wzCfg().loadPart(language, languageParts)) wireModelTexts();
                          },
                          double(kStepBytes + languageBytes) / double(languageParts)});
    steps_.push_back({"shiled", [] { shieldCfg().load(); }, kStepBytes});
    steps_.push_back({"commonCfg", [] { commonCfg::load(getPlatLanguage()); }, kStepBytes});
    steps_.push_back({"resCfg",
                      [] {
                          resCfg::load(getPlatLanguage());
                          wireResourceQueries();
                      },
                      kStepBytes});
    steps_.push_back({"AudioManger", wireAudioSwitches, kStepBytes});
    // The central object gives the models its server clock when it is made.
    steps_.push_back({"base",
                      [] {
                          base();
                          SocketHelper::instance();
                      },
                      kStepBytes});
    double total = 0;
    // This pass stores the middle of each step in units of weight; the slice number has to wait
    // until the total is known.
    for (Step& step : steps_) {
        // A step runs in the slice its middle falls in.
        step.slice = total + step.weight / 2;
        total += step.weight;
    }
    // Weights 1, 1 and 2 have their middles at 0.5, 1.5 and 3 of 4, which gives slices 4, 12 and
    // 23. Middles grow along the list, so slice numbers never fall, and include can stop at the
    // first step of a later slice.
    for (Step& step : steps_)
        step.slice = std::clamp(std::ceil(step.slice / total * kSlices), 1.0, double(kSlices));
}

// Comparing a double with == works here because planSteps stores whole numbers from ceil, clamped
// to 1 to kSlices.
double ClassRegistration::workOfSlice(int slice) const {
    double work = 0;
    for (const Step& step : steps_)
        if (step.slice == slice) work += step.weight;
    return work;
}

// Rounds up, with at least one part so that an empty file still gets its step: 0 and 98304 bytes
// give 1, 98305 gives 2.
std::size_t ClassRegistration::partsOf(std::uintmax_t bytes) {
    return std::max<std::size_t>(1, static_cast<std::size_t>((bytes + kPartBytes - 1) / kPartBytes));
}

void ClassRegistration::include(int slice) {
    if (slice < 1 || slice > kSlices) {
        engine::log("class registry: there is no slice ", slice, "; the slices are 1 to ", kSlices);
        return;
    }
    load();
    // The last slice takes whatever is left, whatever its number. The cursor moves on only after a
    // step has returned, and a step must not reset the registry, since `step` refers into the
    // list.
    for (; next_ < steps_.size() && (steps_[next_].slice <= slice || slice == kSlices); ++next_) {
        Step& step = steps_[next_];
        step.run();
        if (!step.name.empty()) bound_.insert(step.name);
    }
}

namespace {
const engine::ResetRegistry::Entry kReset{"ClassRegistration", engine::ResetRegistry::Layer::Game,
                                          [] { ClassRegistration::instance().reset(); }};
}  // namespace
