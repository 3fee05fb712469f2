/*
 * Finds the process of a local X server from its display name and reads how much CPU time a
 * process has used, through lock files and /proc. Every failure comes back as -1, and
 * processCpuSecondsOf turns away such a pid, so the result of xServerPid can be passed on
 * unchecked.
 */
#include "x_server.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace plovant::bench {

namespace {

// ":1", ":1.0", "unix:1": the display number of a server on this machine.
int localDisplayNumber(const std::string& display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return -1;
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix" && host != "localhost")
        return -1;
    int number = -1;
    char after = '\0';
    // The second conversion catches what follows the number: "1" reads one item, "1.0" reads two
    // with '.', and "1x" is refused. An empty number reads none.
    const int read = std::sscanf(display.c_str() + colon + 1, "%d%c", &number, &after);
    if (read < 1 || number < 0 || (read == 2 && after != '.'))
        return -1;
    return number;
}

double ticksCpuSeconds(pid_t pid)
{
    std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (stat == nullptr)
        return -1;
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // Fields 14 and 15, user and system time, come after the command in
    // parentheses, which may itself hold spaces.
    const char* rest = read ? std::strrchr(line, ')') : nullptr;
    unsigned long user = 0;
    unsigned long system = 0;
    // The starred conversions skip fields 3 to 13 and are not counted, so success is exactly 2.
    if (rest == nullptr
        || std::sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2)
        return -1;
    // With 100 ticks a second, 250 ticks give 2.5 seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

pid_t xServerPid(const std::string& display)
{
    const int number = localDisplayNumber(display);
    if (number < 0)
        return -1;
    std::FILE* lock = std::fopen(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), "r");
    if (lock == nullptr)
        return -1;
    long pid = -1;
    const bool read = std::fscanf(lock, " %ld", &pid) == 1;
    std::fclose(lock);
    return read && pid > 0 ? static_cast<pid_t>(pid) : -1;
}

double processCpuSecondsOf(pid_t pid)
{
    if (pid <= 0)
        return -1;
    // The first number is the time on the CPU. A missing or unreadable file falls through to the
    // coarser tick count.
    if (std::FILE* schedstat = std::fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r")) {
        unsigned long long onCpuNs = 0;
        const bool read = std::fscanf(schedstat, "%llu", &onCpuNs) == 1;
        std::fclose(schedstat);
        if (read)
            return static_cast<double>(onCpuNs) * 1e-9;
    }
    return ticksCpuSeconds(pid);
}

} // namespace plovant::bench
