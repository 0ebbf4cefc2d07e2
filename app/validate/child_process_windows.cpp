/*
 * Starts a child process on Windows. runChild builds one quoted command line, starts the program
 * with CreateProcessW, waits up to the timeout and sorts the exit code, counting codes with both
 * top bits set as crashes. prepareChild turns off the system error dialogs so a crashing child
 * ends at once. currentProgram asks for the module file name, doubling its buffer until the name
 * fits.
 */
#include <windows.h>

#include <cstdio>

#include "app/validate/child_process.h"

namespace strata::app {

namespace {

// One argument quoted as the C runtime splits a command line.
std::wstring quoted(const std::wstring& argument) {
    // An argument with no space, tab or quote is passed as it is; an empty one is quoted so it
    // still counts as an argument.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes matter only before a quote: there each is doubled and one more escapes the
        // quote, so a\"b becomes a\\\"b inside the quotes; anywhere else they stay as they are.
        text.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

}  // namespace

ChildEnd runChild(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  int timeoutSeconds) {
    std::wstring line = quoted(program.wstring());
    for (const std::string& argument : arguments) {
        line += L" " + quoted(std::filesystem::path(argument).wstring());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The child inherits the parent's inheritable handles, and no creation flags are set.
    if (!CreateProcessW(program.wstring().c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        return {ChildEnd::How::notStarted, static_cast<int>(error),
                "could not start (error " + std::to_string(error) + ")"};
    }
    // Only the process handle is needed to wait and to read the exit code, so the thread handle is
    // closed at once.
    CloseHandle(process.hThread);
    const DWORD waited =
        WaitForSingleObject(process.hProcess, static_cast<DWORD>(timeoutSeconds) * 1000);
    // Any wait result other than the process ending is treated as a hang: the child is terminated
    // with status 1 and waited for before its handle is closed.
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
        return {ChildEnd::How::hung, 0,
                "hung: killed after " + std::to_string(timeoutSeconds) + " s"};
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    // Exception codes (an access violation is 0xC0000005) have the two top bits set.
    if ((code & 0xC0000000u) == 0xC0000000u) {
        char text[64];
        std::snprintf(text, sizeof text, "crashed: exception 0x%08lX",
                      static_cast<unsigned long>(code));
        return {ChildEnd::How::crashed, static_cast<int>(code), text};
    }
    return {ChildEnd::How::exited, static_cast<int>(code),
            "exited with status " + std::to_string(code)};
}

long currentProcessId() {
    return static_cast<long>(GetCurrentProcessId());
}

void prepareChild() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
}

std::filesystem::path currentProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A truncated name comes back with a length equal to the buffer size, so a shorter length
        // means the whole path fit.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace strata::app
