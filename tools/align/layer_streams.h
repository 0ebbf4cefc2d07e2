#pragma once
// The streams of one layer changed together. Every value is read before any is written, new
// values are given as what the user should see (after expressions) and written onto the value
// before expressions, and a write the host refuses puts back what was already written, so the
// layer changes whole or not at all.

#include <memory>
#include <vector>

#include "host/stream_access.h"
#include "kernel/vector3.h"

namespace strata {

class LayerStreams {
  public:
    // The streams of the record's layer at the time; what the record already holds of them at
    // that time is not read again.
    LayerStreams(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer& record,
                 const A_Time& time);
    ~LayerStreams();
    LayerStreams(const LayerStreams&) = delete;
    LayerStreams& operator=(const LayerStreams&) = delete;

    // Reads the stream after expressions (unless the record holds it) and before expressions;
    // false when either read was refused.
    bool read(AEGP_LayerStream stream);
    // The value shown now (a one-number stream in x); the stream must have been read.
    Vector3 shown(AEGP_LayerStream stream) const;
    // The value the stream is to show: the difference from what it shows now goes onto its
    // value before expressions, so an expression's offset is kept and never added twice.
    void show(AEGP_LayerStream stream, const Vector3& value);
    // Every new value is a finite number.
    bool finite() const;
    // Writes the new values in the order the streams were read. On a refusal the streams already
    // written get their old values back and the result is false.
    bool write();
    // Puts back the old values of every stream this wrote.
    void putBack();

  private:
    struct Entry;
    Entry* find(AEGP_LayerStream stream) const;

    SuiteHandler& suites_;
    AEGP_PluginID pluginId_;
    const SelectedLayer& record_;
    A_Time time_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace strata
