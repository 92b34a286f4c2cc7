#pragma once
// One threshold of the city-attack page: a number of cities captured in the country battle during the
// window; the first threshold counts its own counter, `jnum`, instead. The claim calls the page back at
// once, without waiting for the reply.

#include <functional>
#include <string>

#include "app/ui/active/MilestoneCellUi.h"

class AttackcityCellUi : public MilestoneCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;
    static constexpr const char* kKey = "attackcity";
    static std::string filePath();

    AttackcityCellUi(std::string key, Callback callback = {});

  protected:
    const nlohmann::json& state() const override;
    const nlohmann::json& step() const override;
    double progress() const override;
    double needed() const override;
    std::string rewards() const override;
    void send(engine::ReplyCallback done) override;
    bool leadsOn() const override { return true; }
    void initTexts() override;
    void refreshTexts() override;

  private:
    bool countsJnum() const { return key() == "1"; }

    Callback callback_;
};
