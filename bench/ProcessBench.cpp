// Figures of whole game processes started from the saved full station: peak memory, headless
// and in a window, and the cold start to the first frame on screen.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchTable.h"
#include "bench/StationBench.h"

// POSIX leaves it to the program to declare this; it hands the benchmark's own environment on to
// the game.
extern char** environ;

namespace bench {

namespace {

// A running game process and the read end of its output pipe. The code that spawns it must pass it
// to finish, which closes the pipe and reaps the process.
struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's stdout
};

Child spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // These pointers reach into the strings of args, which therefore have to live until
    // posix_spawn has returned.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    require(pipe(fds) == 0, "cannot make a pipe for the game process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Child c;
    const int rc = posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its copy of the write end, or reading would never reach end of file
    // after the game exits.
    close(fds[1]);
    require(rc == 0, "cannot start " + args[0]);
    c.out = fds[0];
    return c;
}

// Waits for the child; fails the run unless it exited 0.
void finish(Child& c, const std::string& what) {
    char buf[256];
    // Discards whatever output is left until end of file, so a game that is still printing cannot
    // block on a full pipe while we wait for it.
    while (read(c.out, buf, sizeof buf) > 0) {
    }
    close(c.out);
    int status = 0;
    rusage usage{};
    require(wait4(c.pid, &status, 0, &usage) == c.pid, what + ": lost the game process");
    require(WIFEXITED(status) && WEXITSTATUS(status) == 0, what + ": the game exited with status " + std::to_string(status));
}

}  // namespace

double measurePeakMemoryMb(bool windowed) {
    SaveDir save;
    std::vector<std::string> args{gameBinary(), "--save-dir", save.path.string(), "--seed", "7", "--frames", "1200"};
    if (!windowed) args.push_back("--headless");
    Child c = spawn(args);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(c.out, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    finish(c, windowed ? "peak memory (window)" : "peak memory (headless)");
    // Matches the line that reportFrames prints in app/main.cpp, so the wording there and here
    // must change together.
    require(out.find("in the world") != std::string::npos, "peak memory: the game did not resume in the world");
    // The child's own figure: a child's rusage also counts the parent's image it was spawned from.
    const std::size_t at = out.find("peak resident memory ");
    // 21 is the length of the searched text, so the number starts right behind it and atol stops
    // at the blank before "kB". 204800 kB is returned as 200 MB.
    const long kb = at == std::string::npos ? 0 : std::atol(out.c_str() + at + 21);
    require(kb > 0, "peak memory: the game did not report its peak memory");
    return static_cast<double>(kb) / 1024.0;
}

namespace {

double startToFirstFrame(const SaveDir& save) {
    // Taken before the spawn, so creating the process and loading the executable count towards the
    // start.
    const auto started = Clock::now();
    Child c = spawn({gameBinary(), "--save-dir", save.path.string(), "--seed", "7", "--frames", "1"});
    std::string out;
    char buf[256];
    double seconds = -1;
    for (ssize_t n; (n = read(c.out, buf, sizeof buf)) > 0;) {
        out.append(buf, static_cast<std::size_t>(n));
        // Searches all output so far, because one read may end in the middle of the message. The
        // game prints it in windowed --frames runs and flushes it at once, so its arrival marks
        // the moment.
        if (seconds < 0 && out.find("first frame shown") != std::string::npos) seconds = msSince(started) / 1000;
    }
    finish(c, "cold start");
    require(seconds > 0, "cold start: the game never reported its first frame");
    return seconds;
}

}  // namespace

ColdStart measureColdStart() {
    SaveDir save;
    ColdStart s;
    s.firstEverSeconds = startToFirstFrame(save);
    // Puts the saved game back to the fully bought state after the first run, but leaves other
    // files in the directory alone. Making a new SaveDir here would turn the second start into
    // another first one.
    save.rewrite();
    s.returningSeconds = startToFirstFrame(save);
    return s;
}

}  // namespace bench
