/*
 * Reads a stream's value at a time: keyframes, when present, take the place of the constant, and
 * the expression offset is added unless the pre-expression value is asked for.
 */
#include "standin/project/stream.h"

#include <algorithm>

namespace strata::standin {

namespace {

Vector3 keyframedValueAt(const std::vector<Keyframe>& keys, double seconds) {
    // keys is non-empty here, and times outside the keyframes hold the value of the nearest end.
    if (seconds <= keys.front().time) return keys.front().value;
    if (seconds >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                       [](double t, const Keyframe& key) { return t < key.time; });
    const Keyframe& before = *(next - 1);
    if (before.time == seconds) return before.value;  // exact, no rounding through the blend
    // Linear blend: keys at 1 s = 10 and 3 s = 20 give f = 0.5 at 2 s, and so the value 15.
    const double f = (seconds - before.time) / (next->time - before.time);
    return vecAdd(before.value, vecScale(f, vecSub(next->value, before.value)));
}

}  // namespace

bool hasKeyframes(const Stream& stream) {
    return !stream.keyframes.empty();
}

Vector3 streamValueAt(const Stream& stream, double seconds, bool preExpression) {
    const Vector3 value =
        hasKeyframes(stream) ? keyframedValueAt(stream.keyframes, seconds) : stream.value;
    if (preExpression || !stream.expression) return value;
    return vecAdd(value, *stream.expression);
}

}  // namespace strata::standin
