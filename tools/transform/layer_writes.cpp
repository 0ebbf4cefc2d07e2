/*
 * Queues one layer's new records with the records they replace, then writes them in queue order
 * and puts back the written ones in reverse when the host refuses one. The finiteness of the whole
 * queue is checked before the first write.
 */
#include "tools/transform/layer_writes.h"

#include <cmath>

namespace strata {

namespace {

// The stream decides which member holds the value: one_d for a one-number stream, three_d for a
// vector stream.
bool isFinite(AEGP_LayerStream stream, const AEGP_StreamValue& record) {
    if (!isVectorStream(stream)) return std::isfinite(record.val.one_d);
    const AEGP_ThreeDVal& v = record.val.three_d;
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void LayerWrites::add(const StreamHandle& stream, const AEGP_StreamValue& old,
                      const AEGP_StreamValue& next) {
    // The stream is kept by address, so it must outlive commit.
    writes_.push_back({&stream, old, next});
}

bool LayerWrites::setOutright(const StreamHandle& stream, const A_Time& time,
                              const Vector3& value) {
    AEGP_StreamValue old;
    if (!stream.readBeforeExpressions(time, old)) return false;
    add(stream, old,
        isVectorStream(stream.stream()) ? withValue(old, value) : withNumber(old, value.x));
    return true;
}

bool LayerWrites::finite() const {
    for (const Write& w : writes_) {
        if (!isFinite(w.stream->stream(), w.next)) return false;
    }
    return true;
}

LayerOutcome LayerWrites::commit() const {
    if (!finite()) return LayerOutcome::NotFinite;
    for (std::size_t i = 0; i < writes_.size(); ++i) {
        AEGP_StreamValue next = writes_[i].next;
        if (writes_[i].stream->write(next) == A_Err_NONE) continue;
        // A refusal at index 2 puts back writes 1 and then 0; the results of those put-backs are
        // not checked.
        while (i > 0) {
            --i;
            AEGP_StreamValue old = writes_[i].old;
            writes_[i].stream->write(old);
        }
        return LayerOutcome::Refused;
    }
    return LayerOutcome::Changed;
}

AEGP_StreamValue withValue(AEGP_StreamValue record, const Vector3& value) {
    record.val.three_d = {value.x, value.y, value.z};
    return record;
}

AEGP_StreamValue withNumber(AEGP_StreamValue record, double value) {
    record.val.one_d = value;
    return record;
}

AEGP_StreamValue withChange(AEGP_StreamValue record, const Vector3& shown, const Vector3& wanted) {
    // Stored 100 showing 110 through an expression that adds 10, wanted 120: the record gets 100 +
    // (120 − 110) = 110, which shows as 120.
    return withValue(record, vecAdd(valueOf(record), vecSub(wanted, shown)));
}

AEGP_StreamValue withChange(AEGP_StreamValue record, double shown, double wanted) {
    return withNumber(record, numberOf(record) + (wanted - shown));
}

Vector3 valueOf(const AEGP_StreamValue& record) {
    const AEGP_ThreeDVal& v = record.val.three_d;
    return {v.x, v.y, v.z};
}

double numberOf(const AEGP_StreamValue& record) {
    return record.val.one_d;
}

}  // namespace strata
