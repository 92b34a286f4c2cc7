#pragma once
// A row of the piece sources: one place where a blueprint's pieces drop. A campaign stage shows its
// chapter, kind and name, today's attacks against those it allows and a jump to the campaign screen while
// it is open; a stage beyond the opened campaign, or not reached yet, says so and offers no jump. Any other
// source shows its one-line hint.

#include <cstdint>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CampPieceJumpCellUi : public BaseListViewCellUi {
  public:
    enum SourceType { kNormalStage = 1, kEliteStage = 2 };
    // A drop entry: the source type and the source id, two whole numbers joined by "_".
    struct Source {
        long long type = 0;
        long long id = 0;
    };
    static constexpr engine::Color3B kOpenColour{40, 219, 114};
    static constexpr engine::Color3B kClosedColour{227, 35, 20};

    // The source of an entry; nothing for one that is not two whole numbers.
    static std::optional<Source> parse(const std::string& dropEntry);
    // The open mark of a stage kind: the normal stage after the highest cleared one, or the current elite
    // stage number.
    static long long openMark(long long sourceType);
    static bool isStage(long long sourceType) {
        return sourceType == kNormalStage || sourceType == kEliteStage;
    }

    explicit CampPieceJumpCellUi(std::string dropEntry = {});

    const std::string& pInfo() const { return pInfo_; }
    long long pType() const { return pType_; }
    long long pId() const { return pId_; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void jumpButtonClick();
    void cellButtonClick();
    // The stage id of the campaign tables: the normal id, or "1000" and the elite number.
    std::string stageId() const;
    void drawState(long long mark, long long attacks);

    std::string pInfo_;
    long long pType_ = 0;
    long long pId_ = 0;
    long long pOpenWave_ = 0;
    std::optional<long long> drawnAttacks_;
    // The touch that last jumped.
    std::optional<std::uint64_t> jumpedOnTouch_;
};
