/*
 * Writes JSON straight into strings and formats means with integer arithmetic alone. Each member
 * goes through key, which sets the comma and the escaped name, before its value is appended; the
 * object stays open until str adds the brace to a copy.
 */
#include "json_text.h"

#include "shown_text.h"

namespace plovant::sim {

void appendJsonString(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Where char is signed, bytes from 0x80 up would be negative and fail the test below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            // JSON is UTF-8: a character passes whole, a byte that is not
            // part of one is written out as the text \xNN.
            const std::size_t length = utf8CharacterLength(text, at);
            if (length == 0) {
                // Two backslashes reach the output, so a parser reads byte 0xff back as the four
                // characters \xff.
                out += "\\\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0x0f];
            } else {
                out.append(text.substr(at, length));
                // The loop's own step adds the last one.
                at += length - 1;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0x0f];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A name added twice is written twice.
void JsonObject::key(std::string_view name)
{
    if (text_.size() > 1)
        text_ += ',';
    appendJsonString(text_, name);
    text_ += ':';
}

JsonObject& JsonObject::add(std::string_view name, std::int64_t value)
{
    key(name);
    text_ += std::to_string(value);
    return *this;
}

// String literals go to the const char* overload; without it they would convert to bool and land
// here.
JsonObject& JsonObject::add(std::string_view name, bool value)
{
    key(name);
    text_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, std::string_view value)
{
    key(name);
    appendJsonString(text_, value);
    return *this;
}

// Nothing is checked or escaped, so the caller must pass complete JSON.
JsonObject& JsonObject::addRaw(std::string_view name, std::string_view json)
{
    key(name);
    text_ += json;
    return *this;
}

std::string hundredthsText(std::int64_t hundredths)
{
    // The sign is written apart, as -5 / 100 is 0 and would lose it: -5 gives -0.05.
    std::string text = hundredths < 0 ? "-" : "";
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    const std::int64_t fraction = magnitude % 100;
    text += std::to_string(magnitude / 100);
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

std::int64_t ratioHundredths(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator <= 0)
        return 0;
    // Adding half the divisor rounds: 1 / 8 gives 208 / 16 = 13, from 12.5. numerator * 200 must
    // fit in 64 bits.
    return (numerator * 200 + denominator) / (2 * denominator);
}

} // namespace plovant::sim
