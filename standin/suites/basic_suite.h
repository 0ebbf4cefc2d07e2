#pragma once
// The basic suite: acquires a suite by exact name and version from the current host's
// registry (an error and a null table for any other, or for one the host is told to refuse),
// counts what each plug-in holds, and releases it.

#include "platform/sp_basic_suite.h"

namespace strata::standin {

SPBasicSuite basicSuiteTable();

}  // namespace strata::standin
