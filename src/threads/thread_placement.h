#pragma once

#include <thread>

// Moves `worker` off the core its creator runs on, where the system allows
// more than one. Linux can start a new thread on its parent's core and
// leave it there for work of a few milliseconds (it did so on every try on
// our 15-core machine), so a worker meant to run beside a busy main thread
// would only take turns with it. Elsewhere it does nothing.
void keepOffCreatorsCore(std::thread& worker);
