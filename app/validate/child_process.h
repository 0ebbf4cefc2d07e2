#pragma once
// Runs a program as a child process under a watchdog: a child that does not end in time is
// killed, and one that ends by a signal or an unhandled exception is told apart from one that
// exits. Used by `strata-host validate` to run each check in a process of its own.

#include <filesystem>
#include <string>
#include <vector>

namespace strata::app {

struct ChildEnd {
    enum class How { exited, crashed, hung, notStarted };
    How how = How::exited;
    int code = 0;      // the exit status, the signal, or the exception code
    std::string text;  // what happened, as a user reads it
};

ChildEnd runChild(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  int timeoutSeconds);

// The file of the program running, and its process id.
std::filesystem::path currentProgram();
long currentProcessId();

// For the child: a crash ends it at once, without a dialog waiting for a user, and (where the
// system can) the child ends when its parent does.
void prepareChild();

}  // namespace strata::app
