#pragma once

#include "sim_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace plovant::sim::test {

// What one run of the program printed and returned.
struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline SimRun runSimWith(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    SimRun run;
    run.status = runSim(args, out, err, false);
    run.out = out.str();
    run.err = err.str();
    return run;
}

inline std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeWholeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A folder of the running test's own, fresh and removed with all it holds,
// named after the test with a random part that no other process has taken:
// under `ctest -j`, and with two build trees testing at once, no two tests
// share a file.
class OwnFolder {
public:
    OwnFolder()
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "test";
        std::replace(name.begin(), name.end(), '/', '.');
        std::random_device random;
        for (int tries = 0; tries < 100 && path_.empty(); ++tries) {
            const std::string path = testing::TempDir() + "plovant-" + name + "-" + std::to_string(random());
            std::error_code ec;
            if (std::filesystem::create_directory(path, ec))
                path_ = path;
        }
        EXPECT_FALSE(path_.empty()) << "no folder of its own under " << testing::TempDir();
    }
    ~OwnFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // The text "a\nb\n" gives two lines: the final newline adds no empty third.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace plovant::sim::test
