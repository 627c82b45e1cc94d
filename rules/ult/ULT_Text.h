#pragma once
// Numbers in the texts of the ultimate-strength model, written as a default
// output stream writes them (six significant digits, "0.0833333", "1e-05").

#include <string>

namespace ULT_Text
{
// Formatted under round-to-nearest whatever the caller's rounding mode: the
// rules application rounds upwards, which would print 0.1 as "0.100001".
std::string number(double value);
} // namespace ULT_Text
