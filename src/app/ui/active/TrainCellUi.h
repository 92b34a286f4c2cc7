#pragma once
// One step of the training page: a number of trainings of one kind done during the activity.

#include <string>

#include "app/ui/active/MilestoneCellUi.h"

class TrainCellUi : public MilestoneCellUi {
  public:
    static std::string filePath();

    explicit TrainCellUi(std::string key);

  protected:
    const nlohmann::json& state() const override;
    const nlohmann::json& step() const override;
    double progress() const override;
    double needed() const override;
    std::string rewards() const override;
    void send(engine::ReplyCallback done) override;
    bool leadsOn() const override { return false; }
    void refreshTexts() override;
};
