// The PiPL reader on any bytes: it gives the fields or says what is wrong, and never throws.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "standin/modules/pipl_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = strata::standin::readPipl(std::vector<std::uint8_t>(data, data + size));
    if (!read.info && read.error.empty()) __builtin_trap();  // refused without saying why
    return 0;
}
