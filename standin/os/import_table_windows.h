#pragma once
// The import table of a module loaded on Windows: where the module calls the functions it
// imports from other DLLs.

#include <windows.h>

#include <cstdint>

namespace strata::standin {

// Points every import of `function` from `dll` (any letter case) in the loaded module at
// `replacement`, so that the module's calls go there. Returns how many imports it rebound: 0
// when the module does not import that function.
int replaceImport(HMODULE module, const char* dll, const char* function,
                  std::uintptr_t replacement);

}  // namespace strata::standin
