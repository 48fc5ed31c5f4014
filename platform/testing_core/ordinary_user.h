#pragma once
// Rows of a test that must hold for a user whom the file modes bind. Root reads and writes a file
// of any mode, so a suite run as root runs such a row in a forked child that has become an
// ordinary user for good (no other groups, then the group and user ids, real, effective and saved,
// so that nothing in the child can take root back). The scratch files the row uses are given to
// that user first. Run as an ordinary user already, the child runs the row as it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::testing_support {

// 'nobody': an id no file of the test's is given to unless the test gives it.
inline constexpr uid_t kOrdinaryUser = 65534;
inline constexpr gid_t kOrdinaryGroup = 65534;

// Whether the rows run as another user than the one the suite runs as.
inline bool DropsRoot()
{
    return ::geteuid() == 0;
}

// The user the rows run as.
inline uid_t OrdinaryUser()
{
    return DropsRoot() ? kOrdinaryUser : ::geteuid();
}

namespace detail {

// `path` and everything below it (links themselves, never what they name) given to the ids.
inline void GiveTo(const std::filesystem::path& path, uid_t user, gid_t group)
{
    ::lchown(path.c_str(), user, group);
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec)))
        return;
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        ::lchown(it->path().c_str(), user, group);
}

} // namespace detail

// Gives `path` and everything below it to the user the rows run as, so that the files are that
// user's own. Nothing to do when the suite runs as that user.
inline void GiveToOrdinaryUser(const std::filesystem::path& path)
{
    if (DropsRoot())
        detail::GiveTo(path, kOrdinaryUser, kOrdinaryGroup);
}

// Gives them back to the suite's user, for what the suite itself goes on using.
inline void GiveBackFromOrdinaryUser(const std::filesystem::path& path)
{
    if (DropsRoot())
        detail::GiveTo(path, ::geteuid(), ::getegid());
}

namespace detail {

inline int FailedParts()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return 0;
    int failed = 0;
    for (int i = 0; i < test->result()->total_part_count(); ++i)
        failed += test->result()->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

inline bool BecomeOrdinaryUser()
{
    if (!DropsRoot())
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kOrdinaryGroup, kOrdinaryGroup, kOrdinaryGroup) == 0 &&
        ::setresuid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) == 0 && ::setresuid(0, 0, 0) != 0;
}

} // namespace detail

// Runs `row` in a child process as the ordinary user. The child's failures are printed there, as
// they happen; answers true when the child became the user, ran the row to its end and met none.
// The child ends without running the destructors of what it inherited (the scratch folders stay).
inline bool RunAsOrdinaryUser(const std::function<void()>& row)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const int failedBefore = detail::FailedParts();
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 2;
        if (detail::BecomeOrdinaryUser()) {
            row();
            code = detail::FailedParts() == failedBefore ? 0 : 1;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "the child could not become an ordinary user";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace platform::testing_support
