#include "standin/os/import_table_windows.h"

#include <cstring>

namespace strata::standin {

namespace {

const IMAGE_DATA_DIRECTORY& importDirectory(std::uint8_t* base) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
}

// Writes one slot of the address table, which the system may have made read-only.
bool writeSlot(IMAGE_THUNK_DATA* slot, std::uintptr_t address) {
    DWORD was = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &was)) return false;
    slot->u1.Function = address;
    VirtualProtect(slot, sizeof *slot, was, &was);
    return true;
}

// Points the slots of one imported DLL that hold `function` at `replacement`. Only the name
// table still says which function a slot of the address table holds once the system has bound
// it; a DLL imported without one cannot be matched by name.
int replaceInDll(std::uint8_t* base, const IMAGE_IMPORT_DESCRIPTOR& import, const char* function,
                 std::uintptr_t replacement) {
    if (import.OriginalFirstThunk == 0) return 0;
    const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + import.OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import.FirstThunk);
    int rebound = 0;
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        const auto* byName =
            reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
        if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0 &&
            writeSlot(slots, replacement))
            ++rebound;
    }
    return rebound;
}

}  // namespace

int replaceImport(HMODULE module, const char* dll, const char* function,
                  std::uintptr_t replacement) {
    auto* base = reinterpret_cast<std::uint8_t*>(module);
    const IMAGE_DATA_DIRECTORY& dir = importDirectory(base);
    if (dir.Size == 0) return 0;
    int rebound = 0;
    for (const auto* import =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
         import->Name != 0; ++import) {
        if (_stricmp(reinterpret_cast<const char*>(base + import->Name), dll) == 0)
            rebound += replaceInDll(base, *import, function, replacement);
    }
    return rebound;
}

}  // namespace strata::standin
