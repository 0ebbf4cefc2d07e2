#pragma once
// Suites of a careless host: when a call fails it still leaves something in the outputs (a
// stale handle, a count, an ID, a NaN, the previous layer). The plug-in side must never use
// what a failed call left behind. Each function wraps the stand-in's own, so fault injection
// and the call log work as before; only the outputs of failed calls differ.

#include "standin/host/host.h"

namespace strata {

// Serves the careless Layer, Stream, Comp, Item and Collection suites in place of the
// stand-in's own. A failed fetch from the selection leaves the record of the item asked for
// with type 0 (none), as a host may return it together with the error.
void serveCarelessSuites(standin::Host& host);

}  // namespace strata
