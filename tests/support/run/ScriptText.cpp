#include "tests/support/run/ScriptText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

std::string ScriptText::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "no script at " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ScriptText::fill(std::string script, const Names& names) {
    for (const auto& name : names) {
        for (std::size_t at = script.find(name.first); at != std::string::npos;
             at = script.find(name.first, at + name.second.size())) {
            script.replace(at, name.first.size(), name.second);
        }
    }
    return script;
}
