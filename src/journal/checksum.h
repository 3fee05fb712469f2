#pragma once

#include <cstdint>
#include <string_view>

namespace plovant::journal {

// CRC-32C (Castagnoli, as iSCSI and ext4 compute it), continued from `crc`
// over `bytes`: a record torn by a crash or changed on the disk fails it.
// Where the processor has an instruction for it, it is used: a restore
// checks a whole career's snapshot, some 600 kB.
std::uint32_t crc32c(std::string_view bytes, std::uint32_t crc = 0);

// The same by tables alone, whatever the processor: what the instruction
// must agree with.
std::uint32_t crc32cByTables(std::string_view bytes, std::uint32_t crc = 0);

} // namespace plovant::journal
