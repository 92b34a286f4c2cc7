#pragma once
// One piece slot of an assembly panel: the part's picture on its quality frame, the part-piece mark and
// the count held. A piece the player holds none of is dimmed. The panel builds the slot from its layout
// and fills it afterwards; a tap hands the slot's piece id to the panel's tap rule.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class RobPiecePieceIconUi : public BaseUi {
  public:
    using Tap = std::function<void(const std::string& pieceId)>;

    RobPiecePieceIconUi();

    void setPieceInfo(const std::string& pieceId, const std::string& partId, long long count);
    void setTap(Tap tap) { tap_ = std::move(tap); }

    const std::string& pieceId() const { return pieceId_; }
    long long count() const { return count_; }

  private:
    void pieceiconButtonClick();

    std::string pieceId_;
    long long count_ = 0;
    Tap tap_;
};
