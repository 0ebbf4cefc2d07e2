#include <windows.h>

#include <cstring>

#include "standin/modules/system_module.h"
#include "standin/os/os_control.h"

namespace strata::standin {

namespace {

std::string systemMessage(DWORD code) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = "system error " + std::to_string(code);
    if (length > 0) {
        std::string said(text, length);
        while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == ' '))
            said.pop_back();
        message += ": " + said;
    }
    LocalFree(text);
    return message;
}

// Keeps the system from asking the user about a module it cannot load: the host refuses the
// module with a message instead, and a headless run never waits on a dialog.
class QuietErrors {
  public:
    QuietErrors() { SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &old_); }
    ~QuietErrors() { SetThreadErrorMode(old_, nullptr); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

  private:
    DWORD old_ = 0;
};

// A module mapped as an image for reading only: none of its code runs.
class ImageView {
  public:
    explicit ImageView(const std::filesystem::path& path) {
        const QuietErrors quiet;
        handle_ = LoadLibraryExW(path.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (handle_ == nullptr) error_ = GetLastError();
    }
    ~ImageView() {
        if (handle_ != nullptr) FreeLibrary(handle_);
    }
    ImageView(const ImageView&) = delete;
    ImageView& operator=(const ImageView&) = delete;

    HMODULE handle() const { return handle_; }
    DWORD error() const { return error_; }
    // The mapped image; the handle of a module mapped for reading carries flags in its low bits.
    const std::uint8_t* base() const {
        return reinterpret_cast<const std::uint8_t*>(reinterpret_cast<std::uintptr_t>(handle_) &
                                                     ~std::uintptr_t{3});
    }

  private:
    HMODULE handle_ = nullptr;
    DWORD error_ = 0;
};

std::optional<std::vector<std::uint8_t>> piplResource(HMODULE image) {
    const HRSRC found = FindResourceExW(image, L"PIPL", MAKEINTRESOURCEW(16000),
                                        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    if (found == nullptr) return std::nullopt;
    const HGLOBAL loaded = LoadResource(image, found);
    const auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
    if (data == nullptr) return std::nullopt;
    return std::vector<std::uint8_t>(data, data + SizeofResource(image, found));
}

// The 64-bit image headers, or null when the image is of another kind.
const IMAGE_NT_HEADERS64* imageHeaders(const std::uint8_t* base) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    if (nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC) return nullptr;
    return nt;
}

// The names in the export directory of functions the module holds itself (a forwarded name,
// whose address points back into the directory, is another library's); every address is
// checked against the image's size.
std::vector<std::string> exportedNames(const std::uint8_t* base, const IMAGE_NT_HEADERS64& nt) {
    const std::uint64_t imageSize = nt.OptionalHeader.SizeOfImage;
    const auto inImage = [&](std::uint64_t rva, std::uint64_t size) {
        return rva <= imageSize && size <= imageSize - rva;
    };
    const IMAGE_DATA_DIRECTORY& dir = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (dir.Size == 0 || !inImage(dir.VirtualAddress, sizeof(IMAGE_EXPORT_DIRECTORY))) return {};
    const auto* exports =
        reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    if (!inImage(exports->AddressOfNames, std::uint64_t{exports->NumberOfNames} * 4) ||
        !inImage(exports->AddressOfNameOrdinals, std::uint64_t{exports->NumberOfNames} * 2) ||
        !inImage(exports->AddressOfFunctions, std::uint64_t{exports->NumberOfFunctions} * 4)) {
        return {};
    }
    const auto forwarded = [&](DWORD i) {
        WORD ordinal = 0;
        std::memcpy(&ordinal, base + exports->AddressOfNameOrdinals + std::uint64_t{i} * 2, 2);
        if (ordinal >= exports->NumberOfFunctions) return true;  // names nothing
        DWORD functionRva = 0;
        std::memcpy(&functionRva, base + exports->AddressOfFunctions + std::uint64_t{ordinal} * 4,
                    4);
        return functionRva >= dir.VirtualAddress && functionRva - dir.VirtualAddress < dir.Size;
    };
    std::vector<std::string> names;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        DWORD nameRva = 0;
        std::memcpy(&nameRva, base + exports->AddressOfNames + std::uint64_t{i} * 4, 4);
        if (!inImage(nameRva, 1) || forwarded(i)) continue;
        const auto* name = reinterpret_cast<const char*>(base + nameRva);
        names.emplace_back(name, strnlen(name, imageSize - nameRva));
    }
    return names;
}

}  // namespace

ModuleFileContents readModuleFile(const std::filesystem::path& path) {
    const ImageView image(path);
    if (image.handle() == nullptr)
        return {
            "it is not a Windows module (" + systemMessage(image.error()) + ")", std::nullopt, {}};
    const IMAGE_NT_HEADERS64* nt = imageHeaders(image.base());
    if (nt == nullptr) return {"it is not a 64-bit Windows module", std::nullopt, {}};
    return {{}, piplResource(image.handle()), exportedNames(image.base(), *nt)};
}

std::unique_ptr<LoadedLibrary> LoadedLibrary::load(const std::filesystem::path& path,
                                                   std::string& error) {
    const QuietErrors quiet;
    const HMODULE handle = LoadLibraryW(std::filesystem::absolute(path).c_str());
    if (handle == nullptr) {
        error = systemMessage(GetLastError());
        return nullptr;
    }
    // The module reads the stand-in's clock and shows its message boxes through the stand-in,
    // as on Linux: sessions set the clock, and no box waits for a user.
    bindOsFunctions(handle);
    return std::unique_ptr<LoadedLibrary>(new LoadedLibrary(handle));
}

LoadedLibrary::~LoadedLibrary() {
    FreeLibrary(static_cast<HMODULE>(handle_));
}

// A forwarded export resolves to an address in another library: a symbol counts only when it
// lies in the module's own image.
LoadedLibrary::Symbol LoadedLibrary::symbol(const std::string& name) const {
    const auto module = static_cast<HMODULE>(handle_);
    const FARPROC address = GetProcAddress(module, name.c_str());
    if (address == nullptr) return nullptr;
    const auto* base = reinterpret_cast<const std::uint8_t*>(module);
    const auto* at = reinterpret_cast<const std::uint8_t*>(address);
    const IMAGE_NT_HEADERS64* nt = imageHeaders(base);
    if (nt == nullptr || at < base || at >= base + nt->OptionalHeader.SizeOfImage) return nullptr;
    return reinterpret_cast<Symbol>(address);
}

}  // namespace strata::standin
