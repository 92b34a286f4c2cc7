#pragma once
// The player's fleet formations as the server last sent them: the current formation `cm`, one `info`
// entry {level} per unlocked formation ("m1" to "m6") and `star`, the achievement steps reached. The
// record is kept as it arrived; every answer is worked out from it and the formation tables on each call
// (the values and sums are MatrixFunc's). It belongs to the account: the logout empties it.

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class Matrix {
  public:
    static constexpr int kFormations = 6;

    static Matrix& instance();

    // Replaces the record with the given one, whole.
    void update(const nlohmann::json& record);
    const nlohmann::json& getMaintaskDate() const { return MatrixData; }
    // The record's field of that name (a number names the field of its text); a stored false and an
    // absent field read as null, 0 as 0.
    nlohmann::json get(const nlohmann::json& key) const;
    // The level of an unlocked formation; nothing for a locked one.
    std::optional<long long> getMaintaskLevel(const std::string& key) const;
    bool getMaintaskUnlock(const std::string& key) const;
    // The range text directly followed by the attribute's name.
    static std::string getAddAttribute(const nlohmann::json& type, const nlohmann::json& target);
    static const std::array<std::string, kFormations>& getMatrixKey();

    // Label 1, label 2 (each with the colon; empty for an unused slot), value 1 and value 2 of the
    // formation (the current one when none is given).
    struct Multiply {
        std::string label1;
        std::string label2;
        double value1 = 0;
        double value2 = 0;
    };
    Multiply getTheCurrentMatrixMultiply(std::optional<std::string> key = std::nullopt) const;
    // The five achievement attribute names -> the summed per-cent texts of the steps reached.
    std::map<std::string, std::string> getAchievementsTheCurrent() const;
    // `star`, kept within the steps the table has.
    int reachedSteps() const;
    // The current formation's key; empty when the record names none of the six.
    std::string currentKey() const;

    void clear();

    // The formation's row number in the formation tables (1 for "m1"); 0 for any other text.
    static int rowOf(const std::string& key);

  private:
    Matrix() = default;
    nlohmann::json MatrixData = nlohmann::json::object();
};
