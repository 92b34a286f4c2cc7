#pragma once
// One row of a chat list, drawn once from one stored message: the sender's portrait, military rank, name,
// VIP level, the send time and the message in its colour runs, in the colours of the message's channel.
// A tap on the portrait of another player's message opens the popup of actions on that player.
//
// `Chat1CellUi` is the same row with the portrait on the right, not tappable.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ChatCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kRowWidth = 640;
    static constexpr double kRowHeight = 120;
    static constexpr double kPortraitColumn = 120;

    explicit ChatCellUi(nlohmann::json data);

    std::string className() const override;
    const nlohmann::json& data() const { return data_; }
    // What the row shows of the sender: a whole rank from 1 (else 1), a VIP level of the VIP table (else 0),
    // a whole portrait number from 1 (else 1).
    long long rank() const { return rank_; }
    long long vip() const { return vip_; }
    long long pic() const { return pic_; }
    bool isSystem() const { return system_; }
    bool isOwn() const { return own_; }

    void iconButtonClick();

  protected:
    enum class Arrangement { PortraitLeft, PortraitRight };
    ChatCellUi(nlohmann::json data, Arrangement arrangement);
    void init() override;

  private:
    // The top line, left to right from `x`; gives where the message text starts.
    double buildTopLine(double x);
    void buildPortrait();
    void buildVip(double& x, double y);

    nlohmann::json data_;
    Arrangement arrangement_;
    long long channel_ = -1;
    long long rank_ = 1;
    long long vip_ = 0;
    long long pic_ = 1;
    bool system_ = false;
    bool own_ = false;
};

class Chat1CellUi : public ChatCellUi {
  public:
    explicit Chat1CellUi(nlohmann::json data);
};
