#include <dlfcn.h>
#include <link.h>

#include <fstream>
#include <iterator>

#include "standin/modules/elf_file.h"
#include "standin/modules/system_module.h"

namespace strata::standin {

ModuleFileContents readModuleFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {"the file cannot be opened", std::nullopt, {}};
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    const ElfFile elf(std::move(bytes));
    if (!elf.ok()) return {elf.error(), std::nullopt, {}};
    return {{}, elf.section(".pipl"), elf.exportedSymbols()};
}

std::unique_ptr<LoadedLibrary> LoadedLibrary::load(const std::filesystem::path& path,
                                                   std::string& error) {
    // A name without a folder would send the loader searching the system's library folders.
    void* handle = dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = dlerror();
        return nullptr;
    }
    return std::unique_ptr<LoadedLibrary>(new LoadedLibrary(handle));
}

LoadedLibrary::~LoadedLibrary() {
    dlclose(handle_);
}

// dlsym also searches the libraries the module depends on; a symbol counts only when the
// object that defines it is the module itself.
LoadedLibrary::Symbol LoadedLibrary::symbol(const std::string& name) const {
    void* const address = dlsym(handle_, name.c_str());
    if (address == nullptr) return nullptr;
    link_map* own = nullptr;
    link_map* definer = nullptr;
    Dl_info info{};
    if (dlinfo(handle_, RTLD_DI_LINKMAP, &own) != 0 ||
        dladdr1(address, &info, reinterpret_cast<void**>(&definer), RTLD_DL_LINKMAP) == 0 ||
        definer != own) {
        return nullptr;
    }
    return reinterpret_cast<Symbol>(address);
}

}  // namespace strata::standin
