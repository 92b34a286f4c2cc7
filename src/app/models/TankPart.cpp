/*
 * Holds the player's part records and keeps three id lists in part order: all parts, the unworn
 * ones and the unworn ones a restore would change. update stores the records and rebuilds the
 * lists; a line-up change runs sort again, since what is worn is looked up in Formation and not
 * stored here. The better-part checks search the unworn list, so their answers are as fresh as the
 * last sort.
 */
#include "app/models/TankPart.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
bool wornNow(const std::string& id) {
    return Formation::instance().getUsedParts().count(id) != 0;
}

}  // namespace

TankPart& TankPart::instance() {
    static TankPart model;
    return model;
}

// Hands the base class a lookup from instance id to the value Formation holds for a worn part, or
// nothing when it is unworn. The map is read at each call, so the answer follows the current
// line-up.
TankPart::TankPart()
    : PartLists([](const std::string& id) -> std::optional<std::string> {
          const auto& used = Formation::instance().getUsedParts();
          auto it = used.find(id);
          if (it == used.end()) return std::nullopt;
          return it->second;
      }) {}

void TankPart::update(const nlohmann::json& data) {
    if (!data.is_object()) {
        engine::log("TankPart: the parts part is not a record; it is ignored");
        return;
    }
    // The records must be in place first, because both the unworn copy and the lists are built
    // from them.
    records_.set(engine::member(data, "info"));
    initUnusedParts();
    sort();
}

void TankPart::reset() {
    records_.reset();
    allIds_.clear();
    unusedIds_.clear();
    reductionIds_.clear();
}

void TankPart::initUnusedParts() {
    records_.copyUnused(wornNow);
}

void TankPart::sort() {
    // Raised on every sort, even if the order comes out the same, so a changed number means "look
    // again", not "different".
    ++sortGeneration_;
    allIds_ = records_.allIds();
    unusedIds_.clear();
    reductionIds_.clear();
    // Walking allIds_ in order gives the two shorter lists the same order without sorting them.
    for (const auto& id : allIds_) {
        if (wornNow(id)) continue;
        unusedIds_.push_back(id);
        const auto& part = records_.get(id);
        // A part at remould 0 and level 1 has nothing to restore; remould 0 at level 5, or remould
        // 1 at level 1, is listed.
        if (PartRecords::change(part) != 0 || PartRecords::level(part) != 1) reductionIds_.push_back(id);
    }
}

std::string TankPart::getPartIcon(const std::string& partId) {
    return partsCfg::icon(partId);
}

std::string TankPart::getPartsReductionItems(const std::vector<std::string>& ids) const {
    return records_.restoreItems(ids);
}

// The first differing field decides: with equal quality and type number, remould 3 at level 1
// ranks above remould 2 at level 80. Equal parts give false both ways, so a part is not better
// than itself.
bool TankPart::compareTwoPart(const std::string& a, const std::string& b) const {
    const auto& pa = records_.get(a);
    const auto& pb = records_.get(b);
    for (auto field :
         {&PartRecords::quality, &PartRecords::typeNumber, &PartRecords::change, &PartRecords::level}) {
        double va = field(pa), vb = field(pb);
        if (va != vb) return va > vb;
    }
    return false;
}

std::optional<bool> TankPart::checkBetterPartForPartInstanceId(const std::string& id) const {
    if (id.empty()) return std::nullopt;
    const auto& current = records_.get(id);
    // An id without a record gives false, unlike the empty id, which gives no answer.
    if (!current.is_object()) return false;
    return std::any_of(unusedIds_.begin(), unusedIds_.end(), [&](const std::string& candidate) {
        const auto& part = records_.get(candidate);
        if (PartRecords::kind(part) != PartRecords::kind(current)) return false;
        if (PartRecords::kind(current) == 1 && PartRecords::equipfor(part) != PartRecords::equipfor(current))
            return false;
        return compareTwoPart(candidate, id);
    });
}

bool TankPart::checkBetterPartForType(long long kind, double equipfor) const {
    return std::any_of(unusedIds_.begin(), unusedIds_.end(), [&](const std::string& candidate) {
        const auto& part = records_.get(candidate);
        if (PartRecords::kind(part) != static_cast<double>(kind)) return false;
        // The attack type matters for kind 1 alone; for other kinds one unworn part of that kind
        // is enough.
        return kind != 1 || PartRecords::equipfor(part) == equipfor;
    });
}

namespace {
const ModelCenter::Registration kModel({
    .name = "TankPart",
    .dataKey = "parts",
    .update = [](const nlohmann::json& part) { TankPart::instance().update(part); },
    .accountReset = [] { TankPart::instance().reset(); },
    .reads = {"Formation"},
});
// The unused and reducible parts leave out those the line-up wears.
const Formation::UpdateListener kLineupListener([] { TankPart::instance().sort(); });
const engine::ResetRegistry::Entry kReset{"TankPart", engine::ResetRegistry::Layer::Game,
                                          [] { TankPart::instance().reset(); }};
}  // namespace
