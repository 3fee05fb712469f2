#include "json_shape.h"

#include "refused.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

namespace plovant::careerfile {

namespace {

// Eight bytes at once while they are ASCII, as most of a file is.
bool allAscii(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::size_t> firstBadUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (i + 8 <= bytes.size() && allAscii(bytes.data() + i)) {
            i += 8;
            continue;
        }
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xc2 && c <= 0xdf) {
            length = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            low = c == 0xe0 ? 0xa0 : 0x80;
            high = c == 0xed ? 0x9f : 0xbf;
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            low = c == 0xf0 ? 0x90 : 0x80;
            high = c == 0xf4 ? 0x8f : 0xbf;
        } else {
            return i;
        }
        if (i + length > bytes.size())
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf))
                return i;
        }
        i += length;
    }
    return std::nullopt;
}

bool isNumberByte(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The number that starts at `start`, checked to fit a double (the parser
// gives up on one that does not without saying where); gives its end.
std::size_t checkNumber(std::string_view bytes, std::size_t start)
{
    // Eighteen digits always fit; a longer number or one with an exponent is read.
    constexpr std::size_t kAlwaysFits = 18;
    std::size_t end = start;
    bool exponent = false;
    while (end < bytes.size() && isNumberByte(bytes[end])) {
        exponent = exponent || bytes[end] == 'e' || bytes[end] == 'E';
        ++end;
    }
    if (exponent || end - start > kAlwaysFits) {
        double value = 0;
        const auto [stop, error] = std::from_chars(bytes.data() + start, bytes.data() + end, value);
        if (error == std::errc::result_out_of_range)
            refuse(Fault(RefusalKind::NumberTooLarge).number(static_cast<std::int64_t>(start + 1)));
    }
    return end;
}

// The index after the string whose text starts at `i`.
std::size_t endOfString(std::string_view bytes, std::size_t i)
{
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '"')
            return i + 1;
        i += c == '\\' ? 2 : 1;
    }
    return bytes.size();
}

// Counts the levels and each object's keys (one colon each) outside strings.
class Shape {
public:
    // Gives the index after the byte looked at, or after the string or
    // number that starts there.
    std::size_t look(std::string_view bytes, std::size_t i)
    {
        switch (bytes[i]) {
        case '"':
            lastString_ = bytes.substr(i, endOfString(bytes, i + 1) - i);
            return i + lastString_.size();
        case '[':
        case '{':
            if (++depth_ > kMaxDepth)
                refuse(Fault(RefusalKind::NestedTooDeep).high(kMaxDepth));
            fields_[static_cast<std::size_t>(depth_)] = 0;
            if (bytes[i] == '[' && depth_ == kDaysDepth && days_.open == 0 && keys_[1] == "\"history\"" && keys_[2] == "\"days\"")
                days_.open = i;
            break;
        case ']':
        case '}':
            if (depth_ == kDaysDepth && days_.open != 0 && days_.close == 0)
                days_.close = i;
            // One closing too many is not JSON: the parser says where.
            if (depth_ > 0 && --depth_ == 0 && end_ == 0)
                end_ = i + 1;
            break;
        case ':':
            if (depth_ > 0 && ++fields_[static_cast<std::size_t>(depth_)] > kMaxFields)
                refuse(Fault(RefusalKind::TooManyFields).high(kMaxFields));
            if (depth_ < kDaysDepth)
                keys_[static_cast<std::size_t>(depth_)] = lastString_;
            break;
        case '-':
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
            return checkNumber(bytes, i);
        default:
            break;
        }
        return i + 1;
    }

    std::size_t end() const { return end_; }
    DaysList days() const { return days_.close != 0 ? days_ : DaysList{}; }

private:
    // The history's days: a list under "days" in the object under "history".
    static constexpr int kDaysDepth = 3;

    std::array<int, kMaxDepth + 1> fields_{};
    std::array<std::string_view, kDaysDepth> keys_{}; // the last key at each level, quoted
    std::string_view lastString_;
    DaysList days_;
    int depth_ = 0;
    std::size_t end_ = 0;
};

} // namespace

BytesShape checkShapeOfTheBytes(std::string_view bytes)
{
    // The parser checks UTF-8 as strictly, so a file it reads is UTF-8: only
    // a file refused is searched, that a bad byte be named as such.
    try {
        constexpr std::uint64_t kEightSpaces = 0x2020202020202020ULL;
        Shape shape;
        std::size_t i = 0;
        while (i < bytes.size()) {
            std::uint64_t word = 0;
            if (bytes[i] == ' ' && i + 8 <= bytes.size() && (std::memcpy(&word, bytes.data() + i, 8), word == kEightSpaces))
                i += 8;
            else
                i = shape.look(bytes, i);
        }
        return {shape.end() != 0 ? shape.end() : bytes.size(), shape.days()};
    } catch (const Refused&) {
        refuseBadUtf8(bytes);
        throw;
    }
}

void refuseBadUtf8(std::string_view bytes)
{
    if (const auto bad = firstBadUtf8(bytes))
        refuse(Fault(RefusalKind::NotUtf8).number(static_cast<std::int64_t>(*bad + 1)));
}

} // namespace plovant::careerfile
