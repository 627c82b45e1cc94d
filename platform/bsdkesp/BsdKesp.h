#pragma once
// BsdKesp, the basic-ship-data text library: texts by number and the
// library's version. The wording of its texts is this system's own; the
// numbers and what each labels are fixed by their callers.

#include <cstdint>

namespace BsdKesp {
// Text `number` into `buffer` as 16-bit characters, at most `size` of them;
// returns its length, 0 when the library has no such text. The texts are
// read from data/bsdkesp-texts.txt beside the library at the first call.
std::int32_t BsdKesp_LoadBsdString(std::int32_t number, char16_t* buffer, std::int32_t size);
float GetBsdKespVersion();
} // namespace BsdKesp
