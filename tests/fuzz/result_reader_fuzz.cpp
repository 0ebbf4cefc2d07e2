// The result reader (the scene of a result file, as `strata-host render` reads it) on any bytes,
// through a file of this process's own: a project or a FileError, nothing else.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/render/scene_picture.h"
#include "standin/scene/json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("strata-result-fuzz-" + std::to_string(getpid()) + ".json");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        strata::app::loadPictureScene(file);
    } catch (const strata::standin::FileError&) {
    }
    return 0;
}
