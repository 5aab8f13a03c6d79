// An input script kept as a file beside its test's source, read whole, with
// the {NAMES} that differ from run to run (a galaxy's worlds, say) filled in.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ScriptText {
public:
    using Names = std::vector<std::pair<std::string, std::string>>;

    // The file's text; empty (with a failure) when it cannot be read.
    static std::string read(const std::string& path);
    // The script with every {NAME} of names replaced by its text.
    static std::string fill(std::string script, const Names& names);
};
