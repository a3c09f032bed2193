// Kill points: what --kill-at accepts, and that an armed point kills the process by SIGKILL on
// exactly its Nth pass and no other point does. Each kill runs in a forked child.
#include "engine/core/KillPoint.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>
#include <string>

namespace rs {
namespace {

TEST(KillPointTest, TakesANameAndAPassCountOfAtLeastOne) {
    struct Case {
        const char* spec;
        bool accepted;
    };
    const Case cases[] = {
        {"store-commit:1", true}, {"store-commit:25", true}, {"a:b:3", true},
        {"store-commit", false},  {"store-commit:", false},  {":3", false},
        {"store-commit:0", false}, {"store-commit:-2", false}, {"store-commit:3x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(armKillPoint(c.spec), c.accepted) << c.spec;
    armKillPoint("", 0);
}

// The child passes the points named in `passes` in order, armed for the third store-commit.
int runChild(std::initializer_list<const char*> passes) {
    const pid_t child = fork();
    if (child == 0) {
        armKillPoint("store-commit:3");
        for (const char* p : passes) killPoint(p);
        _exit(0);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return status;
}

TEST(KillPointTest, KillsOnTheNthPassOfItsOwnPointOnly) {
    const int killed = runChild({"store-commit", "store-committed", "store-commit", "store-commit", "purchase-granted"});
    EXPECT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "status " << killed;
    const int lived = runChild({"store-commit", "store-committed", "store-committed", "purchase-granted", "store-commit"});
    EXPECT_TRUE(WIFEXITED(lived) && WEXITSTATUS(lived) == 0) << "status " << lived;
}

}  // namespace
}  // namespace rs
