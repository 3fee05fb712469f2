// The whole-file writer against the faults both systems share (a folder as
// the target, a missing folder, a read-only target, one file named twice),
// a target another program holds open, and what a replaced file keeps.
// Plain C++: the same table runs on Linux and, under Wine, on Windows.

#include "output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>

#ifdef _WIN32
#include <share.h>
#include <stdio.h>
#else
#include <sys/stat.h>
#endif

namespace plovant::test {
namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeWhole(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fresh folder holding "old.txt", removed with all it holds.
class Folder {
public:
    Folder()
    {
        std::random_device seed;
        path_ = fs::temp_directory_path() / ("plovant-output-test-" + std::to_string(seed()));
        fs::create_directories(path_ / "sub");
        writeWhole(path_ / "old.txt", "the earlier file\n");
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::permissions(path_ / "old.txt", fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return path_; }
    std::string name(const std::string& relative) const { return (path_ / relative).string(); }
    // Every file in the folder and below, with its bytes.
    std::map<std::string, std::string> contents() const
    {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_))
            files[entry.path().string()] = entry.is_regular_file() ? readWhole(entry.path()) : "folder";
        return files;
    }

private:
    fs::path path_;
};

// The current folder for one test, put back afterwards.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path previous_;
};

enum class Target { Folder, InMissingFolder, ReadOnlyFile };

struct OpenFault {
    const char* name;
    Target target;
    const char* says;
};

void PrintTo(const OpenFault& row, std::ostream* os)
{
    *os << row.name;
}

class OpenFaultTest : public testing::TestWithParam<OpenFault> {};

// Refused when the new file would be made, before a byte is written, with
// the reason in words; the folder is left exactly as it was.
TEST_P(OpenFaultTest, RefusedAtOnceInWordsLeavingTheFolderAsItWas)
{
    const OpenFault& row = GetParam();
    Folder folder;
    std::string target;
    switch (row.target) {
    case Target::Folder:
        target = folder.name("sub");
        break;
    case Target::InMissingFolder:
        target = folder.name("no/such/folder/out.json");
        break;
    case Target::ReadOnlyFile:
        target = folder.name("old.txt");
        fs::permissions(target, fs::perms::owner_read);
        break;
    }
    const auto before = folder.contents();
    std::string error;
    const std::unique_ptr<OutputFile> file = OutputFile::open(target, error);
    EXPECT_EQ(file, nullptr);
    EXPECT_NE(error.find(row.says), std::string::npos) << error;
    EXPECT_EQ(folder.contents(), before);
}

const OpenFault kOpenFaults[] = {
    {"a_folder_as_the_target", Target::Folder, "it is a folder"},
    {"a_target_in_a_missing_folder", Target::InMissingFolder, "No such file or directory"},
#ifdef _WIN32
    // On Linux root may write over any file, so this row is in the
    // simulator's table there, run as an unprivileged user.
    {"a_read_only_target", Target::ReadOnlyFile, "Permission denied"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Faults, OpenFaultTest, testing::ValuesIn(kOpenFaults),
                         [](const testing::TestParamInfo<OpenFault>& row) { return std::string(row.param.name); });

// Two names, relative to the current folder (the test's scratch folder),
// and whether they are one file: existing, or still to be made.
struct TwoNames {
    const char* name;
    const char* first;
    const char* second;
    bool exists;
    bool same;
};

void PrintTo(const TwoNames& row, std::ostream* os)
{
    *os << row.name;
}

class SameFileTest : public testing::TestWithParam<TwoNames> {};

// "@" stands for the scratch folder's absolute name.
TEST_P(SameFileTest, OneFileIsOneFileHoweverItIsSpelled)
{
    const TwoNames& row = GetParam();
    Folder folder;
    if (row.exists)
        writeWhole(folder.path() / "out.json", "{}\n");
    const InFolder here(folder.path());
    const auto spelled = [&folder](std::string name) {
        if (name.rfind('@', 0) == 0)
            name = folder.path().string() + name.substr(1);
        return name;
    };
    EXPECT_EQ(sameFile(spelled(row.first), spelled(row.second)), row.same) << row.first << " and " << row.second;
    EXPECT_EQ(sameFile(spelled(row.second), spelled(row.first)), row.same) << "either way round";
}

const TwoNames kTwoNames[] = {
    {"new_absolute_and_relative", "@/out.json", "out.json", false, true},
    {"new_through_a_subfolder_and_back", "sub/../out.json", "out.json", false, true},
    {"new_absolute_through_a_subfolder", "@/sub/../out.json", "./out.json", false, true},
    {"new_in_two_folders", "out.json", "sub/out.json", false, false},
    {"existing_absolute_and_relative", "@/out.json", "out.json", true, true},
    {"existing_through_a_subfolder_and_back", "sub/../out.json", "@/./out.json", true, true},
    {"existing_and_a_new_one_beside_it", "out.json", "sub/out.json", true, false},
};

INSTANTIATE_TEST_SUITE_P(Names, SameFileTest, testing::ValuesIn(kTwoNames),
                         [](const testing::TestParamInfo<TwoNames>& row) { return std::string(row.param.name); });

bool writeAndCommit(const std::string& target, const std::string& bytes, std::string& error)
{
    const std::unique_ptr<OutputFile> file = OutputFile::open(target, error);
    return file && file->write(bytes) && file->commit(error);
}

// A file another program has open: Linux replaces it (the reader keeps the
// old bytes); Windows replaces no file that is open without leave to delete
// it, and the writer then says so and leaves the file as it was.
TEST(OpenElsewhereTest, AFileInUseIsReplacedOrLeftWithTheReasonInWords)
{
    Folder folder;
    const std::string target = folder.name("old.txt");
    std::string error;
#ifdef _WIN32
    std::FILE* reader = ::_wfsopen(fs::path(target).c_str(), L"rb", _SH_DENYNO);
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(writeAndCommit(target, "the new file\n", error));
    EXPECT_NE(error.find("open in another program"), std::string::npos) << error;
    std::fclose(reader);
    EXPECT_EQ(readWhole(target), "the earlier file\n");
    EXPECT_EQ(folder.contents().size(), 2u) << "no new file is left behind";
    EXPECT_TRUE(writeAndCommit(target, "the new file\n", error)) << "once it is closed: " << error;
#else
    std::ifstream reader(target, std::ios::binary);
    ASSERT_TRUE(reader);
    EXPECT_TRUE(writeAndCommit(target, "the new file\n", error)) << error;
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()), "the earlier file\n");
#endif
    EXPECT_EQ(readWhole(target), "the new file\n");
}

#ifndef _WIN32
// The replaced file keeps the old one's permission bits, but never its
// set-user-ID, set-group-ID or sticky bit: a program rewritten by a run
// must not become one that runs as its owner.
TEST(ReplaceModeTest, KeepsThePermissionsButNoSpecialBit)
{
    Folder folder;
    const std::string target = folder.name("old.txt");
    ASSERT_EQ(::chmod(target.c_str(), 07755), 0);
    std::string error;
    ASSERT_TRUE(writeAndCommit(target, "the new file\n", error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
}
#endif

} // namespace
} // namespace plovant::test
