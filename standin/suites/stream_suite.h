#pragma once
// "AEGP Stream Suite" 7: reading and writing layer streams, served on the current host's project.

#include "platform/aegp_stream_suite.h"

namespace strata::standin {

const AEGP_StreamSuite7& streamSuite7();

}  // namespace strata::standin
