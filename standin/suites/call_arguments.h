#pragma once
// How the call log writes the arguments of a call: handles by what they name ("comp 10 layer
// 2"), numbers in their shortest exact form, times as value/scale.

#include <string>

#include "kernel/vector3.h"
#include "platform/aegp_types.h"
#include "standin/suites/handle_table.h"

namespace strata::standin {

std::string describeNumber(double number);
// One number, or (x, y, z).
std::string describeValue(const Vector3& value, int dimension);
std::string describeTime(const A_Time* time);
std::string describeText(const char* text);  // quoted; null when null
std::string describeStreamNumber(AEGP_LayerStream number);
// "item 1", "comp 10", "comp 10 layer 2", "Position of comp 10 layer 2", "collection of comp
// 10", or "unknown handle".
std::string describeHandle(const HandleTable& handles, const void* handle, HandleKind kind);

}  // namespace strata::standin
