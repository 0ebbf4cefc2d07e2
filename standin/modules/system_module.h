#pragma once
// The operating system's side of a plug-in module: what the host reads from the file before
// running any of its code (the PiPL bytes and the exported names), and loading it to find a
// symbol. On Linux an ELF reader and the dynamic loader; on Windows the system's module and
// resource functions.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace strata::standin {

// What a module file holds for the host; `error` says why it is no module of this system.
struct ModuleFileContents {
    std::string error;
    std::optional<std::vector<std::uint8_t>> pipl;
    std::vector<std::string> exports;
};

// Reads the file without running its code.
ModuleFileContents readModuleFile(const std::filesystem::path& path);

// Where this system's modules keep their PiPL, for the message about a module without one.
#ifdef _WIN32
inline constexpr const char* kPiplPlace = "no resource PIPL 16000 in language 1033";
#else
inline constexpr const char* kPiplPlace = "no section .pipl";
#endif

// A module loaded into the process; unloaded when destroyed.
class LoadedLibrary {
  public:
    using Symbol = void (*)();

    // The loaded module, or null with `error` saying why the system refused it.
    static std::unique_ptr<LoadedLibrary> load(const std::filesystem::path& path,
                                               std::string& error);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // The address of the function with this name that the module itself exports, or null (a
    // name only its dependencies define, or one it forwards to another library, is not its).
    Symbol symbol(const std::string& name) const;

  private:
    explicit LoadedLibrary(void* handle) : handle_(handle) {}

    void* handle_;
};

}  // namespace strata::standin
