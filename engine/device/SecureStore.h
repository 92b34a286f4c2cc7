#pragma once
// Where the app keeps a secret it must remember (the remembered password of the account login): the phone's
// keychain or keystore, never the plain settings storage. Values are short texts under keys.
//
// The desktop's form keeps values for the running process only and writes nothing anywhere; a phone's
// form asks the app's native side through the phone bridge, with two calls:
//   getSecureValue (key) -> the text kept under the key, or the empty text when none is;
//   setSecureValue (key, value) -> nothing; the empty text removes the key.
// On Android they are static methods of the activity with the signatures
// "(Ljava/lang/String;)Ljava/lang/String;" and "(Ljava/lang/String;Ljava/lang/String;)V"; on iOS class
// methods of the native class with the records {key} and {key, value}. A call that fails reads as no value
// (and is logged without the value); nothing falls back to the plain settings.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SecureStore {
  public:
    virtual ~SecureStore() = default;

    // The value under `key`; the empty text when none is kept or the store cannot be read.
    virtual std::string get(const std::string& key) = 0;
    // Keeps `value` under `key`; the empty text forgets the key.
    virtual void set(const std::string& key, const std::string& value) = 0;

    // The store in force; the desktop's form until another is installed.
    static SecureStore& current();
    // nullptr restores the desktop's form (empty).
    static void install(std::shared_ptr<SecureStore> store);
};

// The desktop's form: the values live as long as the process.
class ProcessSecureStore : public SecureStore {
  public:
    std::string get(const std::string& key) override;
    void set(const std::string& key, const std::string& value) override;

  private:
    std::map<std::string, std::string> values_;
};

// A phone's form, through the phone bridge in force at each call.
class PhoneSecureStore : public SecureStore {
  public:
    enum class System { Android, Ios };
    static constexpr const char* kGetMethod = "getSecureValue";
    static constexpr const char* kSetMethod = "setSecureValue";
    static constexpr const char* kAndroidGetSignature = "(Ljava/lang/String;)Ljava/lang/String;";
    static constexpr const char* kAndroidSetSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

    // `className` is the native class that answers the two calls.
    PhoneSecureStore(System system, std::string className);

    std::string get(const std::string& key) override;
    void set(const std::string& key, const std::string& value) override;

  private:
    System system_;
    std::string className_;
};

// For tests: keeps the values in memory and records every write, in order.
class RecordingSecureStore : public SecureStore {
  public:
    struct Write {
        std::string key;
        std::string value;
    };

    std::string get(const std::string& key) override;
    void set(const std::string& key, const std::string& value) override;

    const std::vector<Write>& writes() const { return writes_; }

  private:
    std::map<std::string, std::string> values_;
    std::vector<Write> writes_;
};

}  // namespace engine
