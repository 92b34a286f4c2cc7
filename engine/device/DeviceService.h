#pragma once
// What the device itself tells the game: the installation's id, fresh unique ids, Base64, and which kind
// of target the client runs on.

#include <string>
#include <string_view>

namespace engine {

enum class TargetPlatform { Linux, MacOS, Android, IPhone, IPad };

class DeviceService {
  public:
    // The key-value entry that holds the installation's id.
    static constexpr const char* kDeviceIdKey = "deviceId";

    // The id of this installation: made once from `guid` and kept in the key-value store from then on.
    static std::string deviceId();
    // A text that no other call, here or on another device, gives.
    static std::string guid();
    // The standard padded Base64 text of `text`.
    static std::string deviceBase64Encode(std::string_view text);

    static TargetPlatform targetPlatform();
    // The lower-case name of the target: "linux", "mac", "android", "ios".
    static std::string platformName();
};

}  // namespace engine
