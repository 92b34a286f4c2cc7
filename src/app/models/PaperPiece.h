#pragma once
// The player's blueprint pieces: pieces held per blueprint id, the blueprints in piece order for the piece
// list, and the compose badge "REDPOINT_PAPER_COMPOSE" (lit while some blueprint has its `pieceCount`).
// Per account: the logout returns it to its start state.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class PaperPiece {
  public:
    static PaperPiece& instance();

    // Takes the piece part's `info`, then sorts and sets the badge.
    void update(const nlohmann::json& data);
    // Empties the pieces; the sorted list stays until the next update.
    void clear();
    void reset();

    const nlohmann::json& getPaperPieceData() const;
    double getCountByPaperId(const std::string& paperId) const;
    const std::vector<std::string>& getPaperPieceIdsForSort() const;
    // Blueprints with enough pieces first; among those higher quality, more pieces, lower `sortId`; among
    // the others higher quality, lower `sortId`.
    void sort();
    void checkRedPoint();

  private:
    PaperPiece();
    ~PaperPiece();
    struct State;
    std::unique_ptr<State> state_;
};
