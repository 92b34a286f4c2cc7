#pragma once
// One threshold of the victorious-general page: a number of activity points from won and lost fights.

#include <string>

#include "app/ui/active/MilestoneCellUi.h"

class VicgeneralCellUi : public MilestoneCellUi {
  public:
    static std::string filePath();

    explicit VicgeneralCellUi(std::string key);

  protected:
    const nlohmann::json& state() const override;
    const nlohmann::json& step() const override;
    double progress() const override;
    double needed() const override;
    std::string rewards() const override;
    void send(engine::ReplyCallback done) override;
    bool leadsOn() const override { return true; }
    void initTexts() override;
};
