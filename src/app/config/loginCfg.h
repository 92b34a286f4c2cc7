#pragma once
// The login's build settings, read once from "config/loginCfg.json": the development account that a login
// without a user name or password uses, the hidden entry to the engineering mode of the login scene (the
// eight taps on its two corner buttons, and the marker stored while the mode is on), and the two markers
// of the tutorial-skip switch stored under "JUMP_OVER_LEAD" (skip buttons shown, or hidden: the normal
// value). A setting the file lacks is empty, and a feature without its settings stays off.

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
    // The three-digit values of the tutorial-skip switch; 0 when the file gives none (or one for both).
    long long skipShownMarker() const { return skipShownMarker_; }
    long long skipHiddenMarker() const { return skipHiddenMarker_; }

  private:
    loginCfg();

    std::string defaultUserName_;
    std::string defaultPassword_;
    std::vector<int> engineeringSequence_;
    long long engineeringMarker_ = 0;
    long long skipShownMarker_ = 0;
    long long skipHiddenMarker_ = 0;
};
