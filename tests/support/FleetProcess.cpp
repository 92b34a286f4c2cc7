/*
 * Starts the program with posix_spawn and sends its output to files, which a test can read while
 * the program is still running. A positive pid_ means there is a child to signal and wait for.
 * stop() does both, keeps the exit code for later calls and clears pid_, and the destructor relies
 * on it.
 */
#include "support/FleetProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/FleetRun.h"

extern char** environ;

namespace testing_support {
namespace {

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

FleetProcess::FleetProcess(const std::vector<std::string>& args) {
    std::vector<std::string> all = {fleetProgram(), "--headless", "--data-dir",
                                    (dir_.path() / "data").string()};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, which must therefore stay unchanged until the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (dir_.path() / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dir_.path() / "log").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn returns an error number, and pid_ has no defined value after a failure. Setting
    // it to -1 makes started() false.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

FleetProcess::~FleetProcess() {
    // Runs before the members are destroyed, so the child has been waited for by the time dir_
    // goes.
    stop();
}

int FleetProcess::stop() {
    // Also guards the kill below, which would signal a whole group of processes if given 0 or -1.
    if (pid_ <= 0) return exitCode_;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
}

std::string FleetProcess::out() const {
    return readFile(dir_.path() / "out");
}

std::string FleetProcess::log() const {
    return readFile(dir_.path() / "log");
}

}  // namespace testing_support
