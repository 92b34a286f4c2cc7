#pragma once
// The bridge module of targets without a store SDK (the desktop): the store operations answer at once
// with fixed results, so that the client logs in through the same screens as on a phone. It offers only
// the login plug-in list, the store login and the store logout; every other operation does nothing.

#include <functional>
#include <string>

#include "app/platform/PlatformHelper.h"

class DefaultHelper : public PlatformHelper {
  public:
    // `loginOutCallBack` is the platform manager's logout reset, which a store logout runs at once.
    explicit DefaultHelper(std::function<void()> loginOutCallBack);

    // The edition key of the fixed answers: in the development build (DEBUG 2) the running edition's
    // key, as the platform manager answers there; otherwise "p000".
    static std::string answerKey();

    // Calls the request's callBack with the key at once, when it has one.
    void PlatLogin(const LoginRequest& request) override;
    // Runs the logout reset at once; the request is not read.
    void PlatLoginOut(const LoginRequest& request) override;
    // Calls the callback with success and a list of the key alone.
    void GetPlatList(PlatListCallback callback) override;

  private:
    std::function<void()> loginOutCallBack_;
};
