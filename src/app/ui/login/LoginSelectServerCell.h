#pragma once
// A cell of the server dialog's list of servers (layout LoginSelectServerPositionCellUi2): a button titled
// with the server's name, and a badge at its left: "new" with a green title on the newest server (the last
// of the list), "hot" with a red title on every other. The cell finds its entry of the list in use by its
// place in the list (from 1) or, with the lookup flag, by zone id; a tap hands on the entry's zone id (0
// when none was found).

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

// The entry of the list in use at `number`: a place from 1, or with `byZone` a zone id.
struct FoundServer {
    bool found = false;
    long long zone = 0;
    std::string name;
    // Its place in the list, from 1; 0 when not found.
    long long position = 0;
};
FoundServer findServer(long long number, bool byZone);

class LoginSelectServerCell : public BaseListViewCellUi {
  public:
    static constexpr const char* kNewPicture = "ccs/UiImages/login/login_img_14.png";
    static constexpr const char* kHotPicture = "ccs/UiImages/login/login_img_13.png";
    using Callback = std::function<void(long long zone)>;

    LoginSelectServerCell(long long number, Callback callback, bool byZone = false);

    long long zone() const { return zone_; }

  protected:
    void bindUiNode() override;

  private:
    void ServerButtonClick();

    long long number_;
    Callback callback_;
    bool byZone_;
    long long zone_ = 0;
};
