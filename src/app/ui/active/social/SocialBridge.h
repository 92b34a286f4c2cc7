#pragma once
// The invitation page's two calls to the phone: the friend list (whose answer comes back through the
// process-wide `fbgetFriendCallBack`) and the invitation of friends. Android calls static methods of the
// app's activity; iPhone and iPad the class method `onSocialOperation` of `platform` with {`idx`,
// `inviteUrl`, `downLoadUrl`}; other systems do nothing. The values come from the edition's platform row.

namespace socialBridge {

inline constexpr const char* kNoGameCode = "code";

void askFriendList();
void inviteFriends();

}  // namespace socialBridge
