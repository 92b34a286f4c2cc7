#pragma once
// Opens a web address outside the app, in the phone's browser or store. The opener in force is installed
// by whoever knows the target: a phone's opener hands the address to the native side; the desktop build's
// opener, in force until another is installed, writes the address to the console and opens nothing; tests
// record the addresses (RecordingUrlOpener).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const std::string& url) = 0;

    static UrlOpener& current();
    // nullptr restores the desktop opener.
    static void install(std::shared_ptr<UrlOpener> opener);
};

class DesktopUrlOpener : public UrlOpener {
  public:
    void openUrl(const std::string& url) override;
};

class RecordingUrlOpener : public UrlOpener {
  public:
    void openUrl(const std::string& url) override { opened_.push_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace engine
