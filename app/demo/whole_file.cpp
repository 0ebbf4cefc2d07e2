/*
 * Writes the text to the path with ".partial" appended, then renames that file onto the path; on
 * any failure it removes the partial file and throws FileError naming the path.
 */
#include "app/demo/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "standin/scene/json_reader.h"

namespace strata::app {

namespace fs = std::filesystem;

void writeWholeFile(const fs::path& path, const std::string& text) {
    fs::path partial = path;
    partial += ".partial";
    std::string failure;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) {
            failure = std::strerror(errno);
        } else {
            out << text;
            out.close();
            // close flushes the buffer, so a write that fails only at that flush shows up here.
            if (!out) failure = "the text could not all be written";
        }
    }
    std::error_code error;
    if (failure.empty()) {
        fs::rename(partial, path, error);
        if (error) failure = error.message();
    }
    if (!failure.empty()) {
        fs::remove(partial, error);
        throw standin::FileError(path.string() + ": cannot be written (" + failure + ")");
    }
}

}  // namespace strata::app
