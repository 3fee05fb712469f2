/*
 * Reports a script fault as a nonfatal failure, so the test runs on.
 */
#include "scripted_random_source.h"

#include <gtest/gtest.h>

namespace plovant::test {

void reportScriptFault(const std::string& what)
{
    ADD_FAILURE() << what;
}

} // namespace plovant::test
