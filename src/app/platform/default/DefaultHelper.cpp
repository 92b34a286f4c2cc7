#include "app/platform/default/DefaultHelper.h"

#include "app/config/BuildConfig.h"

DefaultHelper::DefaultHelper(std::function<void()> loginOutCallBack)
    : loginOutCallBack_(std::move(loginOutCallBack)) {}

std::string DefaultHelper::answerKey() {
    return DEBUG == 2 ? getPlatId() : "p000";
}

void DefaultHelper::PlatLogin(const LoginRequest& request) {
    if (request.callBack) request.callBack(answerKey());
}

void DefaultHelper::PlatLoginOut(const LoginRequest&) {
    if (loginOutCallBack_) loginOutCallBack_();
}

void DefaultHelper::GetPlatList(PlatListCallback callback) {
    if (callback) callback(true, {answerKey()});
}
