#pragma once
// The shell's suites served through the host's basic suite: the six dialog-manager suites as
// they are, and the command and register suites inside the host's call frame, so that their
// calls join the call log and fault injection can make any of them fail, as it can any other
// host call.

namespace strata::standin {

class Host;

void serveShellSuites(Host& host);

}  // namespace strata::standin
