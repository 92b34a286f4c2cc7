#pragma once
// One step of the ship-collection page: a number of ships of one quality, as the server counts them.

#include <string>

#include "app/ui/active/MilestoneCellUi.h"

class TankCollectCellUi : public MilestoneCellUi {
  public:
    static std::string filePath();

    explicit TankCollectCellUi(std::string key);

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
