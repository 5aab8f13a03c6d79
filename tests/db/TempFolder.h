// A fresh folder under the system's temporary directory for one test's
// database files, removed with everything in it when the test ends.
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The full path of a file in the folder.
    std::string file(const std::string& name) const;

private:
    std::string m_path;   // the folder, without a trailing "/"
};

// The whole content of a file; empty when it does not exist.
std::string readWholeFile(const std::string& path);
