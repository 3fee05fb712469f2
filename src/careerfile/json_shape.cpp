#include "json_shape.h"

#include "refused.h"

#include <array>
#include <charconv>
#include <optional>

namespace plovant::careerfile {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::size_t> firstBadUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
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

// Counts the levels and each object's keys (one colon each) outside strings.
class Shape {
public:
    // Gives the index after the byte looked at.
    std::size_t look(std::string_view bytes, std::size_t i)
    {
        const char c = bytes[i];
        if (inString_) {
            if (escaped_)
                escaped_ = false;
            else if (c == '\\')
                escaped_ = true;
            else if (c == '"')
                inString_ = false;
            return i + 1;
        }
        if (c == '"') {
            inString_ = true;
        } else if (c == '[' || c == '{') {
            if (++depth_ > kMaxDepth)
                refuse(Fault(RefusalKind::NestedTooDeep).high(kMaxDepth));
            fields_[static_cast<std::size_t>(depth_)] = 0;
        } else if ((c == ']' || c == '}') && depth_ > 0) {
            // One closing too many is not JSON: the parser says where.
            if (--depth_ == 0 && end_ == 0)
                end_ = i + 1;
        } else if (c == ':' && depth_ > 0 && ++fields_[static_cast<std::size_t>(depth_)] > kMaxFields) {
            refuse(Fault(RefusalKind::TooManyFields).high(kMaxFields));
        } else if ((c >= '0' && c <= '9') || c == '-') {
            return checkNumber(bytes, i);
        }
        return i + 1;
    }

    std::size_t end() const { return end_; }

private:
    std::array<int, kMaxDepth + 1> fields_{};
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
    std::size_t end_ = 0;
};

} // namespace

std::size_t checkShapeOfTheBytes(std::string_view bytes)
{
    if (const auto bad = firstBadUtf8(bytes))
        refuse(Fault(RefusalKind::NotUtf8).number(static_cast<std::int64_t>(*bad + 1)));
    Shape shape;
    for (std::size_t i = 0; i < bytes.size();)
        i = shape.look(bytes, i);
    return shape.end() != 0 ? shape.end() : bytes.size();
}

} // namespace plovant::careerfile
