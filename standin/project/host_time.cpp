/*
 * Converts between seconds and the host's value-and-scale times, rounding to the nearest 1/60000
 * s.
 */
#include "standin/project/host_time.h"

#include <cmath>

namespace strata::standin {

A_Time hostTime(double seconds) {
    // For example, 1.5 s becomes {90000, 60000}.
    return {static_cast<A_long>(std::llround(seconds * kTimeScale)), kTimeScale};
}

std::optional<double> secondsOf(const A_Time& time) {
    if (time.scale == 0) return std::nullopt;
    return static_cast<double>(time.value) / static_cast<double>(time.scale);
}

}  // namespace strata::standin
