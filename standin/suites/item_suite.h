#pragma once
// "AEGP Item Suite" 7: the active item and what an item is, served on the current host's project.

#include "platform/aegp_item_suite.h"

namespace strata::standin {

const AEGP_ItemSuite7& aegpItemSuite7();

}  // namespace strata::standin
