#pragma once
// Reading the raw bytes of a .kes file in tests.

#include <cstdint>
#include <string>

inline std::int16_t kespFileHalfword(const std::string& bytes, int record, int halfword)
{
    const std::size_t at = static_cast<std::size_t>(record - 1) * 128 + 2 * (halfword - 1);
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}
