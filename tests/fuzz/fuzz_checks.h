#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace plovant::fuzz {

// A broken promise ends the run the way a sanitizer's report does, so the
// fuzzer keeps the input that broke it.
inline void require(bool holds, const char* what, const std::string& detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// What every refusal must be: words, on one line that a terminal shows as
// it is (no control byte, no byte that is not UTF-8 passed through raw).
inline void requireOneLineOfWords(const std::string& message)
{
    require(!message.empty(), "a refusal without words");
    for (std::size_t i = 0; i < message.size();) {
        const auto byte = static_cast<unsigned char>(message[i]);
        require(byte >= 0x20 && byte != 0x7f, "a control byte in a message", message);
        // A UTF-8 sequence: its length from the lead byte, then continuation bytes.
        const std::size_t length = byte < 0x80 ? 1 : byte >= 0xc2 && byte < 0xe0 ? 2 : byte >= 0xe0 && byte < 0xf0 ? 3
                                                                                  : byte >= 0xf0 && byte < 0xf5 ? 4 : 0;
        require(length != 0 && i + length <= message.size(), "a message that is not UTF-8", message);
        for (std::size_t k = 1; k < length; ++k)
            require((static_cast<unsigned char>(message[i + k]) & 0xc0) == 0x80, "a message that is not UTF-8", message);
        i += length;
    }
}

} // namespace plovant::fuzz
