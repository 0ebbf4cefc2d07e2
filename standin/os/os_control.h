#pragma once
// The stand-in's operating-system functions (GetTickCount, MessageBoxA, GetForegroundWindow of
// platform/os_functions.h) and their controls for the host and tests. On Linux they live in one
// shared library, so a plug-in module and the host that loaded it read one clock and one list of
// message boxes. On Windows a module imports the system's functions, and the host's loader
// points those imports at the stand-in's (bindOsFunctions).

#include <string>
#include <vector>

#include "platform/os_functions.h"

namespace strata::standin {

// One message box as MessageBoxA was asked to show it.
struct RecordedMessageBox {
    HWND owner = nullptr;
    std::string caption;
    std::string text;
    UINT type = 0;
    bool operator==(const RecordedMessageBox&) const = default;
};

// GetTickCount returns this many milliseconds until the clock is set again; it starts at 0
// and never moves by itself, so every run is repeatable.
void setTickCount(DWORD milliseconds);
// The fixed window GetForegroundWindow returns.
HWND foregroundWindow();
// The message boxes shown since the last clear, oldest first. Each was answered IDOK.
std::vector<RecordedMessageBox> messageBoxes();
void clearMessageBoxes();

#ifdef _WIN32
// Points the loaded module's imports of GetTickCount, MessageBoxA and GetForegroundWindow at the
// stand-in's functions, so that a session's clock and message boxes are the same as on Linux
// and no message box waits for a user. Returns how many imports it rebound.
int bindOsFunctions(HMODULE module);
#endif

}  // namespace strata::standin
