/*
 * Runs a program as a child process on a system with /proc and prctl. runChild spawns the program
 * with the parent's environment, checks on it every 5 ms until it ends or the deadline passes, and
 * sorts the end into not started, hung, crashed by a signal, or exited. prepareChild, called in
 * the child, asks the kernel to kill it when its parent dies.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "app/validate/child_process.h"

extern char** environ;

namespace strata::app {

ChildEnd runChild(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  int timeoutSeconds) {
    // argv[0] is the program path, followed by the arguments; argv points into the buffers of
    // words, so words must stay alive and unchanged until posix_spawn returns.
    std::vector<std::string> words = {program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns an error number instead of setting errno, so that number is both the
    // code and the source of the message.
    const int error = posix_spawn(&child, words[0].c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        return {ChildEnd::How::notStarted, error,
                std::string("could not start: ") + std::strerror(error)};
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // The killed child is reaped so it does not linger as a zombie.
            waitpid(child, &status, 0);
            return {ChildEnd::How::hung, 0,
                    "hung: killed after " + std::to_string(timeoutSeconds) + " s"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return {ChildEnd::How::crashed, signal,
                "crashed: signal " + std::to_string(signal) + " (" + strsignal(signal) + ")"};
    }
    const int code = WEXITSTATUS(status);
    return {ChildEnd::How::exited, code, "exited with status " + std::to_string(code)};
}

std::filesystem::path currentProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

long currentProcessId() {
    return static_cast<long>(getpid());
}

void prepareChild() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

}  // namespace strata::app
