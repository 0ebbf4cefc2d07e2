#pragma once
// The stand-in's "AEGP Command Suite" 1 and "AEGP Register Suite" 4: C function tables acting
// on the current host's shell services, each call made through the host's call frame
// (host_call.h) like every other suite function.

#include "platform/aegp_command_suite.h"
#include "platform/aegp_register_suite.h"

namespace strata::standin {

const AEGP_CommandSuite1& commandSuite1();
const AEGP_RegisterSuite4& registerSuite4();

}  // namespace strata::standin
