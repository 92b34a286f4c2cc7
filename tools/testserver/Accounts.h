#pragma once
// The gate's account service: an account comes into being at the first token request under a new name,
// with the password given then; later requests must give that password. Passwords are kept only as
// salted hashes. Each token request that succeeds opens the account's session with a new token, which a
// binding must carry. Accounts live as long as the server.

#include <map>
#include <mutex>
#include <string>

namespace testserver {

class Accounts {
  public:
    static constexpr int kWrongPassword = -131;
    static constexpr int kNoSuchUser = -104;

    struct Login {
        int ret = 0;
        long long uid = 0;
    };

    Login login(const std::string& username, const std::string& password);
    // 0, kNoSuchUser or kWrongPassword.
    int changePassword(const std::string& username, const std::string& oldPassword,
                       const std::string& newPassword);
    // The session token of the account `uid` is `token` from now on.
    void openSession(long long uid, const std::string& token);
    // Makes `newPid` a further login name of the account `uid`, asked with the session token `token`: "1"
    // done, "0" the name belongs to another account already, "-1" no such account, "-2" `token` is not
    // the account's session token.
    std::string bind(long long uid, const std::string& newPid, const std::string& token);
    // The first login name of the account, empty when there is none.
    std::string nameOf(long long uid);

  private:
    struct Name {
        long long uid = 0;
        std::string salt;
        std::string hash;  // empty for a bound name until its first login sets its password
    };
    static std::string hashOf(const std::string& salt, const std::string& password);
    void setPassword(Name& name, const std::string& password);

    std::mutex mutex_;
    std::map<std::string, Name> names_;
    std::map<long long, std::string> firstNames_;
    std::map<long long, std::string> sessionTokens_;
    long long lastUid_ = 100000;
};

}  // namespace testserver
