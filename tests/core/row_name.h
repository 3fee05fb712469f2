#pragma once

#include <gtest/gtest.h>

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

} // namespace plovant::test
