/*
 * Computes a 32-bit CRC in one of two ways that give the same value: the processor's SSE4.2
 * instruction, or eight lookup tables built at compile time. crc32c picks the way at each call.
 * Both invert the running value on entry and again on exit, so a finished result handed back as
 * `crc` goes on over the next bytes, and pieces checked in turn give the value of the pieces
 * joined.
 */
#include "checksum.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <nmmintrin.h>
#define PLOVANT_CRC32C_INSTRUCTION 1
#endif

namespace plovant::journal {

namespace {
constexpr std::uint32_t kPolynomial = 0x82f63b78u; // reflected 0x1edc6f41

// Eight tables, for eight bytes a step ("slicing by 8").
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables kTables = [] {
    Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) != 0 ? (value >> 1) ^ kPolynomial : value >> 1;
        tables[0][i] = value;
    }
    // Table t gives the effect of a byte with t zero bytes after it, so eight separate lookups can
    // be joined by XOR.
    for (std::uint32_t i = 0; i < 256; ++i) {
        for (std::size_t t = 1; t < tables.size(); ++t)
            tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xffu];
    }
    return tables;
}();

// Through unsigned char: a negative char would be sign-extended and spoil the shifts and the table
// indexes.
std::uint32_t byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

#ifdef PLOVANT_CRC32C_INSTRUCTION
__attribute__((target("sse4.2"))) std::uint32_t byInstruction(std::string_view bytes, std::uint32_t crc)
{
    std::uint64_t value = ~crc;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        // Copied, since the bytes need not be aligned for a 64-bit read.
        std::memcpy(&word, bytes.data() + at, sizeof word);
        value = _mm_crc32_u64(value, word);
    }
    auto low = static_cast<std::uint32_t>(value);
    for (; at < bytes.size(); ++at)
        low = _mm_crc32_u8(low, static_cast<unsigned char>(bytes[at]));
    return ~low;
}

bool hasInstruction()
{
    static const bool has = __builtin_cpu_supports("sse4.2") != 0;
    return has;
}
#endif
} // namespace

std::uint32_t crc32cByTables(std::string_view bytes, std::uint32_t crc)
{
    crc = ~crc;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        // Only the first four bytes meet the running value. The first byte takes table 7, as seven
        // more follow it in this step; the eighth takes table 0.
        const std::uint32_t low = crc ^ (byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 |
                                         byteAt(bytes, at + 3) << 24);
        crc = kTables[7][low & 0xffu] ^ kTables[6][(low >> 8) & 0xffu] ^ kTables[5][(low >> 16) & 0xffu] ^
              kTables[4][low >> 24] ^ kTables[3][byteAt(bytes, at + 4)] ^ kTables[2][byteAt(bytes, at + 5)] ^
              kTables[1][byteAt(bytes, at + 6)] ^ kTables[0][byteAt(bytes, at + 7)];
    }
    for (; at < bytes.size(); ++at)
        crc = kTables[0][(crc ^ byteAt(bytes, at)) & 0xffu] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t crc32c(std::string_view bytes, std::uint32_t crc)
{
#ifdef PLOVANT_CRC32C_INSTRUCTION
    if (hasInstruction())
        return byInstruction(bytes, crc);
#endif
    return crc32cByTables(bytes, crc);
}

} // namespace plovant::journal
