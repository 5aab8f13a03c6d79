/*
 * Makes a uniquely named folder, writes test files below it and deletes the whole tree at the end.
 * Creating the folder and writing files throw on failure, while the destructor ignores errors.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("kelvari-" + tag + "-XXXXXX")).string();
    // mkdtemp replaces the X's inside pattern itself, so afterwards pattern holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // A test may have locked a folder inside; unlock it so it can go.
    std::error_code walk;
    // Kept apart from walk, which ends the loop: a failed permission change on one folder must not
    // stop the others being unlocked.
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(
             m_path, std::filesystem::directory_options::skip_permission_denied, walk);
         !walk && it != std::filesystem::recursive_directory_iterator(); it.increment(walk)) {
        if (it->is_directory(ignored)) {
            // Must happen before the iterator is incremented, since that is the step that opens
            // this folder to list it.
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::file(const std::string& name) const {
    return m_path + "/" + name;
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path full = file(name);
    std::error_code error;
    // The error is not examined here; a missing folder shows as a failed stream below.
    std::filesystem::create_directories(full.parent_path(), error);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + full.string());
    }
    return full.string();
}

std::string TempFolder::write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    return write(name, std::string(bytes.begin(), bytes.end()));
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
