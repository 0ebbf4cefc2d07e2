#include "standin/os/os_control.h"

// The window the stand-in reports as the user's; only its address is ever used.
struct StrataWindow {
    int id;
};

namespace strata::standin {

namespace {

// The functions stood in for are plain C calls without context, and the host and every module
// must see the same values, so their state is this library's one process-wide record. Like
// the host, it is used from one thread.
struct OsState {
    DWORD tickCount = 0;
    std::vector<RecordedMessageBox> messageBoxes;
    StrataWindow foreground{1};
};

OsState& osState() {
    static OsState state;
    return state;
}

}  // namespace

void setTickCount(DWORD milliseconds) {
    osState().tickCount = milliseconds;
}

HWND foregroundWindow() {
    return &osState().foreground;
}

std::vector<RecordedMessageBox> messageBoxes() {
    return osState().messageBoxes;
}

void clearMessageBoxes() {
    osState().messageBoxes.clear();
}

}  // namespace strata::standin

using strata::standin::osState;

extern "C" {

DWORD GetTickCount(void) {
    return osState().tickCount;
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // The C caller gets no exception: a box that cannot be recorded is still answered.
    try {
        osState().messageBoxes.push_back(
            {owner, caption != nullptr ? caption : "", text != nullptr ? text : "", type});
    } catch (...) {
    }
    return IDOK;
}

HWND GetForegroundWindow(void) {
    return strata::standin::foregroundWindow();
}

}  // extern "C"
