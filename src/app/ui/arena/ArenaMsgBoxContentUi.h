#pragma once
// The body of the arena fight confirmation: the rival's name and level, whether a win takes the rival's
// rank, and what a fight brings in honour and arena score (in green).

#include <string>

#include "app/core/ui/BaseUi.h"

class ArenaMsgBoxContentUi : public BaseUi {
  public:
    ArenaMsgBoxContentUi(std::string name, long long level, long long rank, long long scoreGain);

  protected:
    void bindUiNode() override;

  private:
    std::string name_;
    long long level_;
    long long rank_;
    long long scoreGain_;
};
