#include <dlfcn.h>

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
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = dlerror();
        return nullptr;
    }
    return std::unique_ptr<LoadedLibrary>(new LoadedLibrary(handle));
}

LoadedLibrary::~LoadedLibrary() {
    dlclose(handle_);
}

LoadedLibrary::Symbol LoadedLibrary::symbol(const std::string& name) const {
    return reinterpret_cast<Symbol>(dlsym(handle_, name.c_str()));
}

}  // namespace strata::standin
