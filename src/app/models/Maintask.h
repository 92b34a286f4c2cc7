#pragma once
// The player's place in the main-task chain as the server last sent it: the block {`id` the current
// task of `maintaskCfg`, `num` its progress, `f` 1 once it is done and can be claimed}, kept whole with
// its keys. The logout empties it.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class Maintask {
  public:
    static Maintask& instance();

    void update(const nlohmann::json& part);
    void clear();

    // The block as sent; an empty record before the first fill.
    const nlohmann::json& getMaintaskDate() const { return MaintaskData_; }
    const std::vector<std::string>& getMaintaskDataKeys() const { return MaintaskDataKeys_; }

  private:
    Maintask() = default;

    nlohmann::json MaintaskData_ = nlohmann::json::object();
    std::vector<std::string> MaintaskDataKeys_;
};
