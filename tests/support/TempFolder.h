// A fresh folder under the system's temporary directory (TMPDIR, else /tmp)
// for one test's files, removed with everything in it when destroyed. The
// database, skeleton and home fixtures keep their files in one.
#pragma once

#include <string>
#include <vector>

class TempFolder {
public:
    // Named "kelvari-<tag>-XXXXXX"; throws when it cannot be made.
    explicit TempFolder(const std::string& tag = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, without a trailing "/".
    const std::string& path() const { return m_path; }
    // The full path of a file in the folder.
    std::string file(const std::string& name) const;
    // Writes bytes to a file under the folder, making its sub-folders;
    // answers its full path and throws when it cannot be written.
    std::string write(const std::string& name, const std::string& bytes) const;
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) const;

private:
    std::string m_path;  // the folder, without a trailing "/"
};

// The whole content of a file; empty when it does not exist.
std::string readWholeFile(const std::string& path);
