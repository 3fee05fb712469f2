#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plovant::sim {

// Appends `text` as a JSON string literal, quotes included. UTF-8 passes
// whole; a byte that is not UTF-8 becomes the text \xNN, so the JSON stays valid.
void appendJsonString(std::string& out, std::string_view text);

// Builds one JSON object member by member, in the order they are added.
class JsonObject {
public:
    JsonObject& add(std::string_view key, std::int64_t value);
    JsonObject& add(std::string_view key, bool value);
    JsonObject& add(std::string_view key, std::string_view text);
    JsonObject& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
    JsonObject& add(std::string_view key, std::int32_t value) { return add(key, std::int64_t{value}); }
    JsonObject& add(std::string_view key, std::uint32_t value) { return add(key, std::int64_t{value}); }
    // A value already written as JSON: an array, an object or a number.
    JsonObject& addRaw(std::string_view key, std::string_view json);
    std::string str() const { return text_ + "}"; }

private:
    void key(std::string_view name);
    std::string text_ = "{";
};

// A fixed-point number written from hundredths, "2.35", so that means print
// the same everywhere without a floating-point formatter.
std::string hundredthsText(std::int64_t hundredths);

// numerator / denominator in hundredths, rounded half up; 0 for no data.
std::int64_t ratioHundredths(std::int64_t numerator, std::int64_t denominator);

} // namespace plovant::sim
