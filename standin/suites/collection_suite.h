#pragma once
// "AEGP Collection Suite" 2: reading selection collections, served on the current host's project.

#include "platform/aegp_collection_suite.h"

namespace strata::standin {

const AEGP_CollectionSuite2& collectionSuite2();

}  // namespace strata::standin
