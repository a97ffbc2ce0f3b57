#include "base/Spawn.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string Slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Polls for what another process does; a slow machine only waits longer.
template <typename Done>
bool Within(std::chrono::seconds most, Done done)
{
    const auto end = std::chrono::steady_clock::now() + most;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(FileLock, OneHolderAtATime)
{
    const qvtest::ScratchFolder dir;
    const std::string path = dir.PathOf("run.lock");
    {
        const qv::FileLock first(path);
        ASSERT_TRUE(first.Held());
        EXPECT_FALSE(qv::FileLock(path).Held());
    }
    EXPECT_TRUE(qv::FileLock(path).Held());
    // A folder that is not there: no lock, no throw.
    EXPECT_FALSE(qv::FileLock(dir.PathOf("none/run.lock")).Held());
}

TEST(SpawnDetached, RunsAwayFromTheCallersStreamsHoldingTheLock)
{
    const qvtest::ScratchFolder dir;
    const std::string lockPath = dir.PathOf("run.lock"), out = dir.PathOf("out"), done = dir.PathOf("done"),
                      go = dir.PathOf("go");
    {
        const qv::FileLock lock(lockPath);
        ASSERT_TRUE(lock.Held());
        // Its streams are /dev/null, it leads a session of its own, and it
        // holds the lock until it ends.
        // It ends when told to (or after half a minute), so the lock is
        // looked at while it surely runs.
        const std::string script = "i=$(readlink /proc/$$/fd/0); o=$(readlink /proc/$$/fd/1); "
                                   "s=$(cut -d' ' -f6 /proc/$$/stat); printf '%s\\n' \"$i\" \"$o\" \"$s\" $$ >'" +
                                   out + ".new'; mv '" + out + ".new' '" + out + "'; n=0; while [ ! -e '" + go +
                                   "' ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done; : >'" + done + "'";
        ASSERT_TRUE(qv::SpawnDetached("/bin/sh", {"-c", script}, lock.Descriptor()));
    }
    ASSERT_TRUE(Within(std::chrono::seconds(20), [&] { return std::ifstream(out).good(); }));
    std::istringstream lines(Slurp(out));
    std::string in, stdOut, sid, pid;
    std::getline(lines, in);
    std::getline(lines, stdOut);
    std::getline(lines, sid);
    std::getline(lines, pid);
    EXPECT_EQ(in, "/dev/null");
    EXPECT_EQ(stdOut, "/dev/null");
    EXPECT_EQ(sid, pid);
    EXPECT_FALSE(qv::FileLock(lockPath).Held());
    std::ofstream(go).put('\n');
    ASSERT_TRUE(Within(std::chrono::seconds(20), [&] { return std::ifstream(done).good(); }));
    EXPECT_TRUE(Within(std::chrono::seconds(20), [&] { return qv::FileLock(lockPath).Held(); }));
    // A program that is not there is said so.
    EXPECT_FALSE(qv::SpawnDetached(dir.PathOf("no-such-program"), {}));
}

} // namespace
