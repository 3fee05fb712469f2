#include "scripted_random_source.h"

#include <QTest>

namespace plovant::test {

// Marks the running test function failed; the draw it answered is 0, so the
// test goes on to its end and reports the first fault.
void reportScriptFault(const std::string& what)
{
    QTest::qFail(what.c_str(), __FILE__, __LINE__);
}

} // namespace plovant::test
