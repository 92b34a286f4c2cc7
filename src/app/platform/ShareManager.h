#pragma once
// The social-share service of the battle results: a share button on a result dialog, and the post that a
// press of it shares. The post goes to the phone through the platform manager's share, with the edition's
// page and picture: Facebook's feed on Android, the store SDK's share on iPhone and iPad. The desktop
// module posts nothing, and the development build sends no share to any module.
//
// The button shows only in editions whose platform row sets `isShareButton`.

#include <functional>
#include <string>

namespace engine {
class Node;
}

class ShareManager {
  public:
    // The share button's node name, and the key of its title in the language tables.
    static constexpr const char* kButtonName = "shareButton";
    static constexpr const char* kButtonTitleKey = "share_button";

    // Puts a share button for the dialog named `dialogName` on `parentNode`, centred at (x, y); a press
    // calls `onShareClick`. Nothing where the edition shows no share button.
    static void registerShare(const std::string& dialogName, std::function<void()> onShareClick,
                              engine::Node& parentNode, double x, double y);
    // Shares a post on Facebook: its name, its caption and its text. The battle results pass their title
    // as both name and caption.
    static void shareToFb(const std::string& name, const std::string& caption,
                          const std::string& description);
    // Starts the share of the numbered share content (`kind` 2, a Facebook share): the number stays as
    // Misc's share type, under which the finished share is reported, and the post goes out as `shareToFb`
    // with the share texts of that number ("share_title_<n>", "share_desc_<n>").
    static void sharePush(int shareIndex, int kind);
};
