#include "standin/os/os_control.h"

#ifdef _WIN32
#include "standin/os/import_table_windows.h"
#endif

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

// The caller is plain C and gets no exception: a box that cannot be recorded is still answered.
int recordMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    try {
        osState().messageBoxes.push_back(
            {owner, caption != nullptr ? caption : "", text != nullptr ? text : "", type});
    } catch (...) {
    }
    return IDOK;
}

}  // namespace

void setTickCount(DWORD milliseconds) {
    osState().tickCount = milliseconds;
}

HWND foregroundWindow() {
    return reinterpret_cast<HWND>(&osState().foreground);
}

std::vector<RecordedMessageBox> messageBoxes() {
    return osState().messageBoxes;
}

void clearMessageBoxes() {
    osState().messageBoxes.clear();
}

#ifdef _WIN32

namespace {

DWORD WINAPI standinGetTickCount() {
    return osState().tickCount;
}

int WINAPI standinMessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return recordMessageBox(owner, text, caption, type);
}

HWND WINAPI standinGetForegroundWindow() {
    return foregroundWindow();
}

}  // namespace

int bindOsFunctions(HMODULE module) {
    return replaceImport(module, "kernel32.dll", "GetTickCount",
                         reinterpret_cast<std::uintptr_t>(&standinGetTickCount)) +
           replaceImport(module, "user32.dll", "MessageBoxA",
                         reinterpret_cast<std::uintptr_t>(&standinMessageBoxA)) +
           replaceImport(module, "user32.dll", "GetForegroundWindow",
                         reinterpret_cast<std::uintptr_t>(&standinGetForegroundWindow));
}

#endif  // _WIN32

}  // namespace strata::standin

#ifndef _WIN32

using strata::standin::osState;

extern "C" {

DWORD GetTickCount(void) {
    return osState().tickCount;
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return strata::standin::recordMessageBox(owner, text, caption, type);
}

HWND GetForegroundWindow(void) {
    return strata::standin::foregroundWindow();
}

}  // extern "C"

#endif  // _WIN32
