#pragma once
// Rows of a test that must hold for a user whom the file modes bind. Root reads and writes a file
// of any mode, so a suite run as root runs such a row as an ordinary user: no other groups, the
// real and effective group and user ids that user's, only the saved user id kept for the way
// back. In this process, not a forked copy: a Qt program's worker threads are not copied by a
// fork, and its copy hangs on the first picture it paints. The scratch files the row uses are
// given to that user first. Run as an ordinary user already, the row runs as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <unistd.h>
#include <vector>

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

// Takes the ordinary user's ids for every thread of the process (the C library sets them
// process-wide); the saved user id stays root's.
inline bool BecomeOrdinaryUser()
{
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kOrdinaryGroup, kOrdinaryGroup, -1) == 0 &&
        ::setresuid(kOrdinaryUser, kOrdinaryUser, -1) == 0 && ::access("/root", X_OK) != 0;
}

// Root again, with the groups it had.
inline bool BecomeRootAgain(const std::vector<gid_t>& groups, gid_t group)
{
    return ::setresuid(0, 0, 0) == 0 && ::setresgid(group, group, group) == 0 &&
        ::setgroups(groups.size(), groups.data()) == 0;
}

} // namespace detail

// Runs `row` as the ordinary user and takes root back after it, whatever the row did; answers
// true when the ids were taken and given back and the row met no failure.
inline bool RunAsOrdinaryUser(const std::function<void()>& row)
{
    const int failedBefore = detail::FailedParts();
    if (!DropsRoot()) {
        row();
        return detail::FailedParts() == failedBefore;
    }
    std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    const gid_t group = ::getegid();
    struct Back {
        const std::vector<gid_t>& groups;
        gid_t group;
        ~Back()
        {
            if (!detail::BecomeRootAgain(groups, group))
                std::abort(); // a suite that cannot be root again must not go on as half of it
        }
    };
    bool became = false;
    {
        const Back back{groups, group};
        became = detail::BecomeOrdinaryUser();
        if (became)
            row();
    }
    EXPECT_TRUE(became) << "the test could not become an ordinary user";
    return became && detail::FailedParts() == failedBefore;
}

} // namespace platform::testing_support
