#pragma once
// Numbers typed into palette fields, read the way the C library's atof reads them in the "C"
// locale, whatever locale the process runs in: leading white space, an optional sign, then
// the longest decimal (or 0x hexadecimal) number, "inf" or "nan"; 0 when there is none.

#include <string_view>

namespace strata {

double numberFromFieldText(std::string_view text);

}  // namespace strata
