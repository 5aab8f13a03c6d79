/*
 * Runs the game binary as a child process inside a private temporary folder and hands back its
 * exit status and its log. Starting forks and executes the game; finishing polls for its end,
 * kills it when it overruns, and then reads the log, so both steps must be given the same log
 * name. Playing a script writes it into that folder first and works out the frame count from the
 * script itself. The remaining helpers build script text for common menu paths and open the
 * databases the game left in the folder.
 */
#include "tests/support/run/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "db/KVEDbKeys.h"
#include "db/storage/CppSQLite3DB.h"
#include "platform/InputScript.h"
#include "platform/InputScriptPlayer.h"
#include "tests/support/db/OpenKeyed.h"

// POSIX leaves it to the program to declare this variable; execve below needs it to pass the
// environment on.
extern char** environ;

namespace {

// A file that can't be opened gives an empty string, so a child that failed before creating its
// log leaves the output empty.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The child: working directory and home are the run's folder, output goes
// to a log file; everything else of the environment is inherited.
void execGame(const std::string& folder, const std::string& log, const std::vector<std::string>& args) {
    // Failures leave through _exit, not exit, so the forked copy runs none of the test program's
    // exit handlers and flushes none of its buffered output a second time. The parent sees status
    // 127.
    if (chdir(folder.c_str()) != 0) _exit(127);
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) _exit(127);
    // Both streams share one open file and so one write position, which keeps errors and normal
    // output in sequence instead of overwriting each other.
    dup2(fd, 1);
    dup2(fd, 2);
    setenv("KELVARI_HOME", folder.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The array borrows the strings' own buffers, so args must outlive the execve call, and execve
    // requires the closing null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(KELVARI_BINARY));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execve(KELVARI_BINARY, argv.data(), environ);
    // Reached just when execve fails, as a successful call does not return.
    _exit(127);
}

}  // namespace

GameRun::GameRun() {
    // Under the temporary folder the other tests' homes use (TMPDIR), so a
    // run made to keep its files in memory keeps the game's there too.
    std::string dir = (std::filesystem::temp_directory_path() / "kelvari-e2e-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, so dir holds the real name afterwards.
    // On failure folder_ stays empty, which the destructor checks before it removes anything.
    if (mkdtemp(dir.data())) folder_ = dir;
    EXPECT_FALSE(folder_.empty());
}

GameRun::~GameRun() {
    if (folder_.empty()) return;
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(folder_, ec);
    EXPECT_FALSE(ec) << ec.message();
}

bool GameRun::takeHome(const std::string& home) const {
    std::error_code ec;
    // The copy merges into the folder: files of the same name are replaced and others stay.
    std::filesystem::copy(home, folder_,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ec);
    EXPECT_FALSE(ec) << "copying " << home << ": " << ec.message();
    return !ec;
}

std::string GameRun::writeFile(const std::string& name, const std::string& text) const {
    // The unnamed stream is closed at the end of this statement, so the text is on file before the
    // path is returned and a child can read it.
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
}

int GameRun::run(const std::vector<std::string>& args, int timeoutSeconds) {
    return finish(start(args), timeoutSeconds);
}

// The parent gets the process id at once and should pass it to finish, which also reaps the child.
// The child does not come back from execGame, so it can't run on into the test's code.
int GameRun::start(const std::vector<std::string>& args, const std::string& logName) {
    std::string log = path(logName);
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // Without a seed the game seeds its generator from the clock, and two
        // runs of one script would draw different captains and galaxies.
        std::vector<std::string> all;
        // The seed is added when no argument is exactly "--seed": {"--headless"} becomes --seed 1
        // --headless, while a caller's own seed is left alone.
        if (std::find(args.begin(), args.end(), "--seed") == args.end()) all = {"--seed", kRunSeed};
        all.insert(all.end(), args.begin(), args.end());
        if (wholeFrames_) all.push_back("--whole-frames");
        execGame(folder_, log, all);
    }
    return pid;
}

int GameRun::finish(int pid, int timeoutSeconds, const std::string& logName) {
    // A negative id must stop here, because waitpid and kill read -1 as any child and as every
    // process that may be signalled. The output of an earlier run is kept.
    if (pid < 0) return -1;
    std::string log = path(logName);
    int status = 0;
    // WNOHANG makes waitpid answer 0 while the child still runs. Time is counted in sleeps of 50
    // ms, so a limit of 2 seconds kills the child at the count of 2050.
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; waited += 50) {
        if (waited > timeoutSeconds * 1000) {
            kill(pid, SIGKILL);
            // This blocking wait collects the killed child, so it leaves no zombie and has stopped
            // writing before the log is read.
            waitpid(pid, &status, 0);
            output_ = readFile(log);
            return -1;
        }
        usleep(50 * 1000);
    }
    output_ = readFile(log);
    // A child ended by a signal has no exit status and is reported as -1, like a timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int GameRun::play(const std::string& file, const std::string& script, const std::string& seed, int timeoutSeconds) {
    writeFile(file, script);
    // The script is passed by its bare name, which works because the child's working directory is
    // the run's folder.
    return run({"--headless", "--fixed-dt", "--seed", seed, "--script", file, "--frames", framesOf(script)},
               timeoutSeconds);
}

std::string GameRun::buildFolder() {
    return std::filesystem::path(KELVARI_BINARY).parent_path().string();
}

void GameRun::keepScreenshot(const std::string& shot, const std::string& prefix) const {
    std::error_code ignored;
    // The error code is dropped on purpose: a run that took no such picture is no failure here.
    std::filesystem::copy_file(path(shot + ".png"), buildFolder() + "/e2e-" + prefix + shot + ".png",
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

// The waits between taps give each screen time to open, 3.8 seconds in all. The text ends on a tap
// with no wait after it, so a script that goes on has to add its own.
std::string GameRun::launchCaptainSteps() {
    return "wait 0.5\n"
           "tap \"New  Game\"\n"
           "wait 1.0\n"
           "tap \"Nomad (Explorer)\"\n"  // the second built-in template
           "wait 0.5\n"
           "tap \"Launch Template\"\n"
           "wait 1.5\n"
           "tap \"Skip Intro\"\n"
           "wait 0.3\n"
           "tap \"Launch Captain\"\n";
}

// Ends with a wait, so further steps can be appended directly.
const char* GameRun::chooseDefaultMapSteps() {
    return "tap \"Galaxy\"\n"
           "wait 1.5\n"
           "tap \"Default Map\"\n"
           "wait 1.0\n"
           "tap \"Select\"\n"
           "wait 1.5\n";
}

// The name is given without its ending, as .png is added here. The text closes with quit, so it
// belongs at the end of a script.
std::string GameRun::continueCaptainSteps(const std::string& shot) {
    return "wait 0.8\n"
           "key space\n"  // the captain list
           "wait 1.2\n"
           "key space\n"  // launch the selected captain
           "wait 7.0\n"
           "screenshot " +
           shot +
           ".png\n"
           "check\n"
           "key escape\n"  // the system menu saves again
           "wait 1.0\n"
           "quit\n";
}

// The count is returned as text because it goes straight into the argument list. A script that
// doesn't parse records a failure, but the method still returns a number.
std::string GameRun::framesOf(const std::string& script) {
    platform::InputScript parsed;
    std::string error;
    EXPECT_TRUE(parsed.parse(script, &error)) << error;
    return std::to_string(platform::InputScriptPlayer(parsed).getEndFrame());
}

void GameRun::openSave(CppSQLite3DB& save, int gameId) const {
    openKeyed(save, path("Documents/game_" + std::to_string(gameId) + ".db"), KVEDbKeys::save());
}

void GameRun::openCore(CppSQLite3DB& core) const {
    openKeyed(core, path("Documents/core.db"), KVEDbKeys::core());
}
