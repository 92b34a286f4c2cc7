#pragma once
// A cell of the server dialog's strip of remembered accounts (layout LoginSelectServerPositionCellUi3): the
// account's portrait, its player name and, on a plate, the name of its server, with a transparent button
// over the whole cell. The server is found by the record's zone id (field 3) as a place in the list, or,
// with the lookup flag, as a zone id; a tap hands on the entry's zone id (0 when none was found), the
// account id with its prefix (field 5) and the login plug-in id (field 6).

#include <functional>
#include <string>

#include "app/config/AccountUtils.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"

class LoginRecentServerCell : public BaseListViewCellUi {
  public:
    static constexpr const char* kPortraitPrefix = "ccs/BigImages/userIcon/pic";
    static constexpr int kDefaultPortrait = 12;
    using Callback = std::function<void(long long zone, const std::string& pid, const std::string& pluginId)>;

    LoginRecentServerCell(SignedAccount record, Callback callback, bool byZone = false);

    long long zone() const { return zone_; }
    // The portrait picture of a record's portrait number: a whole number from 1 to 12, else portrait 12,
    // so that a stored text never becomes part of a path.
    static std::string portraitPicture(const std::string& number);

  protected:
    void bindUiNode() override;

  private:
    void ServerButtonClick();

    SignedAccount record_;
    Callback callback_;
    bool byZone_;
    long long zone_ = 0;
};
