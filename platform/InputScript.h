// An input script: what a scripted player does, one command a line, for
// headless and end-to-end runs. Commands: `tap X Y`, `drag X1 Y1 X2 Y2`
// (design points), `tap "TEXT"` (the centre of the topmost shown label or
// captioned button that reads TEXT, looked up when the tap is due),
// `tap "TEXT" in "OTHER"` (the one of the caption OTHER's card), either
// followed by `if shown` (for what the game may or may not put up; passed
// over when absent), `key NAME` (a KeyCodeTable name), `text "..."` (with
// \" and \\ escapes), `wait SECONDS`, `screenshot FILE`, `check` (the
// layout check on the screen as drawn: a fault fails the run), `quit`,
// and `burst` ... `end`: the input lines between them land in one frame
// (each tap's press and release, each key's down and up, each drag's
// moves), as SDL hands a slow frame everything a fast hand did since the
// last; no `wait` or `burst` inside one.
// Blank lines and lines starting with '#' are skipped. The script player turns the commands into
// events; kelvari's --script option reads the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class InputScript {
public:
    struct Command {
        enum Kind { kTap, kTapText, kDrag, kPoint, kKey, kText, kWait, kScreenshot, kCheck, kQuit, kBurst, kBurstEnd };
        Kind kind = kQuit;
        int line = 0;                          // 1-based line in the script
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // tap uses x1, y1
        int32_t key = 0;                       // SDL key of `key`
        double seconds = 0;                    // `wait`
        std::string text;                      // `text`, the caption to tap, or the file of `screenshot`
        std::string within;                    // the caption a tap by caption looks beside, or empty
        bool optional = false;                 // `tap "TEXT" if shown`: a missing caption is passed over
    };

    // Creation. False with "line N: what is wrong" for the first bad line;
    // the commands are then empty.
    bool parse(const std::string& source, std::string* error);
    bool loadFile(const std::string& path, std::string* error);

    // Queries.
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

}  // namespace platform
