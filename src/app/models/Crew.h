#pragma once
// The crew of the player and of a viewed player: crew pieces (`pinfo`), owned members (`info`: crew id ->
// {`quality`, `level`, `rank`, `skill`}) and the recruit state (`sinfo`, `pt3` the start of the free gem
// recruit's cool-down). It keeps three orders for the crew screens, rebuilt by its own updates and after
// every line-up update, and the free recruit badge "REDPOINT_CREWFREE".
//
// Every order compares its keys in turn; when all are equal the lower id number goes first (the number
// after the id's first character, "c12" is 12). A per-account model: the logout returns it to its start
// state.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

class Crew {
  public:
    static Crew& instance();

    // Each of `pinfo`, `info` and `sinfo` present replaces its field; then the badge and the orders.
    void updateCrew(const nlohmann::json& part);
    // The same parts of a viewed player's crew; nothing sorted, no badge.
    void updateOtherCrew(const nlohmann::json& part);
    void reset();

    const nlohmann::json& getPinfo() const;
    const nlohmann::json& getInfo() const;
    const nlohmann::json& getSinfo() const;
    const nlohmann::json& getOtherInfo() const;
    const nlohmann::json& getOtherPinfo() const;
    const nlohmann::json& getOtherSinfo() const;
    long long getLastSpy3Time() const { return lastSpy3Time_; }

    const std::vector<std::string>& getSortInfo() const { return sortInfo_; }
    const std::vector<std::string>& getSortPinfo() const { return sortPinfo_; }
    const std::vector<std::string>& getSortInfoS() const { return sortInfoS_; }

    // The roster order (serving first), then the post-choice order.
    void sortInfoData();
    // The post-choice order: serving members last, the post not a key.
    void sortInfoDataS();
    // The order of the piece list: members not owned first, those ready to compose before the others.
    void sortPinfoData();
    bool sortFunc(const std::string& a, const std::string& b) const;
    bool sortFuncP(const std::string& a, const std::string& b) const;
    bool sortFuncN(const std::string& a, const std::string& b) const;

    // The id number of a crew id, 0 when the rest of the id is not a number.
    static long long idNumber(const std::string& id);

  private:
    Crew();
    ~Crew();
    bool serving(const std::string& id) const;
    long long member(const std::string& id, const char* field, long long fallback) const;

    struct Parts;
    std::unique_ptr<Parts> parts_;
    long long lastSpy3Time_ = 0;
    std::vector<std::string> sortInfo_;
    std::vector<std::string> sortPinfo_;
    std::vector<std::string> sortInfoS_;
};
