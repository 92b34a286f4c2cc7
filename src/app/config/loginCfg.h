#pragma once
// The login's build settings, read once from "config/loginCfg.json": the development account that a login
// without a user name or password uses, and the hidden entry to the engineering mode of the login scene
// (the eight taps on its two corner buttons, and the marker stored while the mode is on), and the marker
// under "JUMP_OVER_LEAD" that shows the tutorial's skip buttons. A setting the file lacks is empty, and a
// feature without its settings stays off.

#include <string>
#include <vector>

class loginCfg {
  public:
    static const loginCfg& instance();
    // Reads the file again when next asked: for tests.
    static void reset();

    const std::string& defaultUserName() const { return defaultUserName_; }
    const std::string& defaultPassword() const { return defaultPassword_; }
    // Each entry names corner button 1 or 2; empty when the file gives no eight such entries.
    const std::vector<int>& engineeringSequence() const { return engineeringSequence_; }
    // The three-digit value that marks the engineering mode as on; 0 when the file gives none.
    long long engineeringMarker() const { return engineeringMarker_; }
    // The three-digit value under "JUMP_OVER_LEAD" that shows the tutorial's skip buttons; 0 when the file
    // gives none.
    long long skipShownMarker() const { return skipShownMarker_; }

  private:
    loginCfg();

    std::string defaultUserName_;
    std::string defaultPassword_;
    std::vector<int> engineeringSequence_;
    long long engineeringMarker_ = 0;
    long long skipShownMarker_ = 0;
};
