#pragma once
// Times as the host hands them to plug-ins: a value and a scale. The stand-in keeps times in
// seconds and reports them in units of 1/60000 s, which count whole frames exactly at 24, 25,
// 30, 48, 50 and 60 frames per second.

#include <optional>

#include "platform/aegp_types.h"

namespace strata::standin {

inline constexpr A_u_long kTimeScale = 60000;
// The latest time whose value still fits the host's signed 32-bit time value.
inline constexpr double kLatestTime = 35000.0;

// The host time nearest to the seconds; the seconds must lie within +-kLatestTime.
A_Time hostTime(double seconds);
// The seconds a host time stands for; none when its scale is 0.
std::optional<double> secondsOf(const A_Time& time);

}  // namespace strata::standin
