#pragma once
// The assembly panels of a part of three to six pieces: the part's name and picture and one slot per piece
// with the count held (from the holding record given; an absent record or piece counts 0). The four-, five-
// and six-piece panels carry an assembly timeline that `play` runs once, frames 0 to 35: "startPlay1" starts
// the particle effects, "startPlay2" returns every slot to its rest pose and ends the play. While it plays
// `isplaying` is true and slot taps are ignored; otherwise a slot's tap opens the piece's info dialog. A
// tap on the part picture calls the host's info callback.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"

class RobPieceAssemblyUi : public BaseUi {
  public:
    using InfoCallback = std::function<void()>;
    static constexpr int kPanelTag = 101;
    static constexpr int kEndFrame = 35;
    // The part picture at the panel's centre.
    static constexpr double kPictureSize = 150;

    // Whether the animation runs now.
    bool isplaying = false;

    // The panel for the part's number of pieces (3 to 6), or none for another number.
    static std::shared_ptr<RobPieceAssemblyUi> create(const std::string& partId, const nlohmann::json& record,
                                                      InfoCallback info);

    // Plays the assembly once; nothing on a panel without animation or while it plays.
    void play();
    int pieceCount() const { return pieces_; }

  protected:
    RobPieceAssemblyUi(const std::string& className, int pieces, std::string partId, nlohmann::json record,
                       InfoCallback info);
    void bindUiNode() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void info1ButtonClick();
    void restPose();
    void setEmitters(bool running);

    int pieces_;
    std::string partId_;
    nlohmann::json record_;
    InfoCallback info_;
};

class RobPiece3PieceUi : public RobPieceAssemblyUi {
  public:
    RobPiece3PieceUi(std::string partId, nlohmann::json record, InfoCallback info);
};
class RobPiece4PieceUi : public RobPieceAssemblyUi {
  public:
    RobPiece4PieceUi(std::string partId, nlohmann::json record, InfoCallback info);
};
class RobPiece5PieceUi : public RobPieceAssemblyUi {
  public:
    RobPiece5PieceUi(std::string partId, nlohmann::json record, InfoCallback info);
};
class RobPiece6PieceUi : public RobPieceAssemblyUi {
  public:
    RobPiece6PieceUi(std::string partId, nlohmann::json record, InfoCallback info);
};
