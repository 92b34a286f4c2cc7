#pragma once
// A player's parts as a reply sends them, part instance id -> record (`parttype`, `level`, `change`,
// `use`), with what the own and the viewed player's part models share: the part order, names, the parts of
// a kind, and the return of a break-up. Which parts are worn is the owning model's to say.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PartRecords {
  public:
    // The ship that wears a part, nothing when none does.
    using Wearer = std::function<std::optional<std::string>(const std::string& partId)>;

    explicit PartRecords(Wearer wearer);
    ~PartRecords();
    PartRecords(const PartRecords&) = delete;
    PartRecords& operator=(const PartRecords&) = delete;

    void set(const nlohmann::json& info);
    // Empties the part map only; the unworn copy and the orders stay until the next update.
    void clear();
    // Empties the part map and the unworn copy.
    void reset();
    const nlohmann::json& all() const { return *allParts_; }
    const nlohmann::json& unused() const { return *allUnusedParts_; }
    // Rebuilds the unworn copy: every part that `worn` leaves out.
    void copyUnused(const std::function<bool(const std::string&)>& worn);

    // The part order: worn first; then higher quality; lower kind; for two kind-1 parts of different
    // attack types the higher type; higher part id; higher remould level; higher level.
    bool sortFunc(const std::string& a, const std::string& b) const;
    // `ids` in part order.
    std::vector<std::string> sorted(std::vector<std::string> ids) const;
    std::vector<std::string> allIds() const;
    std::vector<std::string> unusedIds() const;

    // The record of `id`, or null.
    const nlohmann::json& get(const std::string& id) const;
    // The `partsCfg` row of a part record, or null.
    static const nlohmann::json& rowOf(const nlohmann::json& part);
    // The big picture of a part id (a `partsCfg` key), "ccs/BigImages/equip/parts_" + id + ".webp"; empty
    // for an id that is no plain name, so that an id from a reply never leads the path elsewhere.
    static std::string bigPicture(const std::string& partType);
    // The parts whose kind is `kind`, instance id -> record.
    nlohmann::json byKind(long long kind) const;
    // The part's name, with "+" and the remould level when it is remoulded; "**" for no such part.
    std::string nameWithChange(const std::string& id) const;
    std::optional<std::string> wearer(const std::string& id) const { return wearer_(id); }
    // The reward string of breaking up the listed parts: per part the remould items of its `break` entry for
    // its remould level and 80 % of the gold spent, rounded up; merged.
    std::string breakItems(const std::vector<std::string>& ids) const;
    // The reward string of restoring the listed parts: the remould items spent, the gold spent, and the
    // part itself at level 1; merged.
    std::string restoreItems(const std::vector<std::string>& ids) const;

    // The part's main fields as numbers, 0 when absent.
    static double quality(const nlohmann::json& part);
    static double kind(const nlohmann::json& part);
    static double equipfor(const nlohmann::json& part);
    static double typeNumber(const nlohmann::json& part);
    static double change(const nlohmann::json& part);
    static double level(const nlohmann::json& part);

  private:
    Wearer wearer_;
    std::unique_ptr<nlohmann::json> allParts_;
    std::unique_ptr<nlohmann::json> allUnusedParts_;
};

// What the own and the viewed player's part models show alike: the records, every part and the unworn ones
// in part order, and the readings of one part. Which parts are worn, and when the lists are made anew, is
// the owning model's to say.
class PartLists {
  public:
    // Empties the part map only; the unworn copy and the lists stay until the next update.
    void clear() { records_.clear(); }
    bool sortFunc(const std::string& a, const std::string& b) const { return records_.sortFunc(a, b); }

    const nlohmann::json& getAllParts() const { return records_.all(); }
    const nlohmann::json& getUnusedParts() const { return records_.unused(); }
    const std::vector<std::string>& getAllPartsIdsForPartsSort() const { return allIds_; }
    const std::vector<std::string>& getAllUnusedPartsIdForPartsSort() const { return unusedIds_; }
    const nlohmann::json& getPartByPartId(const std::string& id) const { return records_.get(id); }
    nlohmann::json getPartsByPartType(long long kind) const { return records_.byKind(kind); }
    std::string getPartNameWithChange(const std::string& id) const { return records_.nameWithChange(id); }
    // The ship that wears the part; nothing when none does.
    std::optional<std::string> getLoadForByPartsId(const std::string& id) const {
        return records_.wearer(id);
    }
    // The reward string of breaking up the listed parts: per part the remould items of its `break` entry
    // for its remould level and 80 % of the gold spent, rounded up; merged.
    std::string getPartsBreakItems(const std::vector<std::string>& ids) const {
        return records_.breakItems(ids);
    }

  protected:
    explicit PartLists(PartRecords::Wearer wearer) : records_(std::move(wearer)) {}

    PartRecords records_;
    std::vector<std::string> allIds_;
    std::vector<std::string> unusedIds_;
};
