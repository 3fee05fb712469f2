#pragma once

#include <cstdint>
#include <string_view>

namespace plovant::journal {

// CRC-32 (IEEE 802.3, as zlib computes it), continued from `crc` over
// `bytes`: a record torn by a crash or changed on the disk fails it.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

} // namespace plovant::journal
