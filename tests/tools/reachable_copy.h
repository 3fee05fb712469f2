#pragma once

// A program that a test runs as another user, copied where that user can
// reach it. Linux only.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <utility>
#include <vector>

namespace plovant::sim::test {

// Whether every user may pass through each folder down to `path`.
inline bool everyUserReaches(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::path folder = fs::absolute(path, ec); !ec; folder = folder.parent_path()) {
        const fs::perms perms = fs::status(folder, ec).permissions();
        if (ec || (perms & fs::perms::others_exec) == fs::perms::none)
            return false;
        if (folder == folder.root_path())
            return true;
    }
    return false;
}

// Where a folder for another user goes: the system's temporary folder, but
// /tmp where TMPDIR names one that only its owner can enter.
inline std::string folderForAnyUser()
{
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir != nullptr && *tmpdir != '\0' && everyUserReaches(tmpdir) ? tmpdir : "/tmp";
}

// A program run as another user: a copy of it in a folder of its own that
// every user reaches, for the build tree may be in a home folder that only
// its owner enters (root's /root, mode 700). The sanitizers' suppressions
// file, which the program reads at its exit, is copied beside it.
class ReachableCopy {
public:
    explicit ReachableCopy(const std::string& program)
    {
        namespace fs = std::filesystem;
        std::string pattern = folderForAnyUser() + "/plovant-reachable.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp " << pattern << ": " << std::strerror(errno);
            return;
        }
        folder_ = pattern;
        fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        program_ = folder_ + "/" + fs::path(program).filename().string();
        std::error_code ec;
        fs::copy_file(program, program_, ec);
        EXPECT_FALSE(ec) << "copying " << program << ": " << ec.message();
        fs::permissions(program_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec, ec);
        copySuppressions();
    }
    ~ReachableCopy()
    {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    ReachableCopy(const ReachableCopy&) = delete;
    ReachableCopy& operator=(const ReachableCopy&) = delete;

    const std::string& program() const { return program_; }
    const std::string& folder() const { return folder_; }
    // The environment the copy runs with: LSAN_OPTIONS naming the copied
    // suppressions, when the test's own named some.
    const std::vector<std::pair<std::string, std::string>>& environment() const { return environment_; }

private:
    void copySuppressions()
    {
        const char* options = std::getenv("LSAN_OPTIONS");
        if (options == nullptr)
            return;
        std::string lsan = options;
        const std::string key = "suppressions=";
        const std::size_t at = lsan.find(key);
        if (at == std::string::npos || (at != 0 && lsan[at - 1] != ':'))
            return;
        const std::size_t from = at + key.size();
        const std::size_t end = lsan.find(':', from);
        const std::string original = lsan.substr(from, end == std::string::npos ? std::string::npos : end - from);
        const std::string copy = folder_ + "/lsan.supp";
        std::error_code ec;
        std::filesystem::copy_file(original, copy, ec);
        EXPECT_FALSE(ec) << "copying " << original << ": " << ec.message();
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                               std::filesystem::perms::group_read | std::filesystem::perms::others_read, ec);
        environment_.emplace_back("LSAN_OPTIONS", lsan.replace(from, original.size(), copy));
    }

    std::string folder_;
    std::string program_;
    std::vector<std::pair<std::string, std::string>> environment_;
};

} // namespace plovant::sim::test
