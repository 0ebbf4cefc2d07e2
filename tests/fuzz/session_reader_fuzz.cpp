// The session reader on any bytes: it reads a session or refuses with a FileError, nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/session_file.h"
#include "standin/scene/json_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        strata::app::readSession(strata::standin::parseJsonText(text, "fuzz.json"), "fuzz.json");
    } catch (const strata::standin::FileError&) {
    }
    return 0;
}
