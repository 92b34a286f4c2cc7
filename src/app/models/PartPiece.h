#pragma once
// The player's part pieces for the plunder mode: per part, how many whole parts are listed (`num`) and
// the pieces held; the lists of each part kind 1 to 5 that have pieces, and the five tab badges of the mode
// ("REDPOINT_ROBPIECE_TAB1" .. "TAB5", lit while a part of that kind can be composed). Per account: the
// logout returns it to its start state.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class PartPiece {
  public:
    static PartPiece& instance();

    // Takes the piece part: `protect` always, `info` and `logs` only when the part carries `info`; the kind
    // lists and badges are rebuilt from the pieces held either way.
    void update(const nlohmann::json& data);
    void reset();

    // True when every piece of the part is held at least once; false for a part without a row or without
    // a piece record.
    bool getIsCanCompose(const std::string& partId) const;
    // The part ids of kind 1 to 5 that have pieces, by quality then id, higher first; null for another
    // kind. During tutorial steps 26 and 27 the tutorial's part moves to the front of kind 1 (until the
    // next update).
    const std::vector<std::string>* getPartPieceByType(int kind);
    const nlohmann::json& getPartPiece() const;
    const nlohmann::json& getPartProtect() const;
    const nlohmann::json& getPartLog() const;

  private:
    PartPiece();
    ~PartPiece();
    struct State;
    std::unique_ptr<State> state_;
};
