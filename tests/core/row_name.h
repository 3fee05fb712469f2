#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace plovant::test {

// Names a table row by its `name` field, so a failure points at the row.
struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

// A number as a test name may spell it: letters, digits and underscores only.
inline std::string numberName(std::int32_t value)
{
    return value < 0 ? "Minus" + std::to_string(-std::int64_t{value}) : std::to_string(value);
}

} // namespace plovant::test
