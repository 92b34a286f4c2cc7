#pragma once
// The player's painting pieces, piece id (a `paintingpiecesCfg` key) -> pieces held, and the compose badge
// "REDPOINT_PAINTING_COMPOSE" (lit while some piece reaches its row's `piecesNeedCount`). Per account:
// the logout returns it to its start state.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class PaintingPiece {
  public:
    static PaintingPiece& instance();

    // Takes the piece part's `info`, then sets the badge.
    void update(const nlohmann::json& data);
    void clear();
    void reset();

    const nlohmann::json& getAllPaintingPieceInfo() const;
    // Pieces held of `pieceId`, or nothing.
    std::optional<double> get(const std::string& pieceId) const;
    void checkredpoint();

  private:
    PaintingPiece();
    ~PaintingPiece();
    std::unique_ptr<nlohmann::json> paintingPiece_;
};
