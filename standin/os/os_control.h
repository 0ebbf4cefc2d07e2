#pragma once
// The stand-in's operating-system functions (GetTickCount, MessageBoxA, GetForegroundWindow of
// platform/os_functions.h) and their controls for the host and tests. They live in one shared
// library, so a plug-in module and the host that loaded it read one clock and one list of
// message boxes.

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

}  // namespace strata::standin
