// One run of the real kelvari binary for end-to-end tests: headless, with a
// fresh player home (KELVARI_HOME) in a temporary folder that is also the
// working directory, so relative screenshot paths land there. The folder is
// removed with the object.
#pragma once

#include <string>
#include <vector>

class CppSQLite3DB;

class GameRun {
public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Copies a player home made in this process (saves, settings, the core
    // database) into the run's folder, so the binary plays on from it; false
    // with a failure when the copy fails.
    bool takeHome(const std::string& home) const;
    // Writes a file into the run's folder (an input script, say); its path.
    std::string writeFile(const std::string& name, const std::string& text) const;
    // The seed of every run whose arguments name none (--seed), so a run
    // repeats, picture for picture.
    static constexpr const char* kRunSeed = "1";

    // Runs kelvari with these arguments; its exit status, or -1 when it had
    // to be killed after timeoutSeconds or could not start.
    int run(const std::vector<std::string>& args, int timeoutSeconds = 120);
    // The same in two steps, for runs side by side on one home: start
    // leaves the run going (its output in the log file named) and answers
    // its process id, or -1; finish waits for it as run does and reads the
    // log into output.
    int start(const std::vector<std::string>& args, const std::string& logName = "kelvari.log");
    int finish(int pid, int timeoutSeconds = 120, const std::string& logName = "kelvari.log");
    // Every later run draws its frames whole (--whole-frames): for the long
    // runs, whose checks are the game's own, not the frame plan's.
    void drawWholeFrames() { wholeFrames_ = true; }

    // Writes the script into the run's folder as file and plays it headless,
    // a frame every 1/60 s, with the game's random numbers from seed, up to
    // the frame after its last step; kelvari's exit status, as run gives it.
    int play(const std::string& file, const std::string& script, const std::string& seed, int timeoutSeconds);

    // The script steps that launch a new captain, each control tapped by its
    // caption: New Game, the second built-in template, Launch Template, Skip
    // Intro (the opening has its own run) and Launch Captain; the map opens a
    // few seconds after the last tap.
    static std::string launchCaptainSteps();
    // The script steps that choose the first built-in galaxy, "Default Map",
    // on the captain profile: its Galaxy button, the map by its name and the
    // map list's Select button, each tapped by its caption.
    static const char* chooseDefaultMapSteps();
    // The script steps that continue the saved captain from the main menu
    // (the captain list, the selected captain launched), keep the picture
    // shot once the game runs, save at the system menu and quit.
    static std::string continueCaptainSteps(const std::string& shot);
    // The frames a script plays, up to the frame after its last step, for
    // --frames: the run stops as the script's last wait ends.
    static std::string framesOf(const std::string& script);

    // Opens the save a captain of the run wrote (Documents/game_<id>.db, the
    // first captain's unless another is named) with the save key.
    void openSave(CppSQLite3DB& save, int gameId = 1) const;
    // Opens the run's core database (the captain list) with its key.
    void openCore(CppSQLite3DB& core) const;

    // Queries.
    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    // Everything the run wrote to standard output and error.
    const std::string& output() const { return output_; }

    // Copies the run's screenshot <shot>.png into the build folder as
    // e2e-<prefix><shot>.png, so it outlives the run; missing ones are skipped.
    void keepScreenshot(const std::string& shot, const std::string& prefix) const;
    // The build folder, where kept screenshots go.
    static std::string buildFolder();

private:
    std::string folder_;  // the temporary home and working directory
    std::string output_;
    bool wholeFrames_ = false;
};
