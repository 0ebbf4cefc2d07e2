#pragma once
// The writes of one layer, made whole or not at all: every new record is computed and every
// record it replaces is read before the first write; when the host refuses one, the records
// already written go back to what they replaced.

#include <vector>

#include "host/stream_access.h"
#include "tools/transform/layer_outcome.h"

namespace strata {

class LayerWrites {
  public:
    // Queues a write of the stream; old is the record it replaces (the value before
    // expressions), put back should a later write of this layer be refused.
    void add(const StreamHandle& stream, const AEGP_StreamValue& old, const AEGP_StreamValue& next);
    // Queues the stream set outright to value (a one-number stream takes x), after reading the
    // record it replaces at the time, before expressions; false when that read fails.
    bool setOutright(const StreamHandle& stream, const A_Time& time, const Vector3& value);
    // Whether every queued record holds finite numbers only.
    bool finite() const;
    // NotFinite without a write when a record is not finite; otherwise writes in order and
    // answers Changed, or Refused once a write is refused and the earlier ones are put back.
    LayerOutcome commit() const;

  private:
    struct Write {
        const StreamHandle* stream;
        AEGP_StreamValue old;
        AEGP_StreamValue next;
    };
    std::vector<Write> writes_;
};

// The record with one number (a one-number stream) or three set outright.
AEGP_StreamValue withValue(AEGP_StreamValue record, const Vector3& value);
AEGP_StreamValue withNumber(AEGP_StreamValue record, double value);

// The record with the change from shown to wanted added: an expression's share of the shown
// value stays out of what is written.
AEGP_StreamValue withChange(AEGP_StreamValue record, const Vector3& shown, const Vector3& wanted);
AEGP_StreamValue withChange(AEGP_StreamValue record, double shown, double wanted);

// The numbers of a record as read.
Vector3 valueOf(const AEGP_StreamValue& record);
double numberOf(const AEGP_StreamValue& record);

}  // namespace strata
