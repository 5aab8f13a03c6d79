// Where the skeleton tests find what the build shipped (the resource folder)
// and what it was made from (the source tree), and small readers for them.
#pragma once

#include <string>
#include <vector>

namespace skeletontest {

// The resource folder with a trailing "/"; empty when KELVARI_RESOURCES is unset.
std::string resourceFolder();
// A file of the source tree, by its path from the top.
std::string sourcePath(const std::string& relative);
// Width and height from a PNG's header; false when it is no PNG.
bool pngSize(const std::string& path, int* width, int* height);
// One integer member of a flat JSON object file; -1 when absent.
int jsonCount(const std::string& path, const char* key);
// The values of one column in every "INSERT INTO <table> (...) VALUES ..."
// row of the SQL files in folder, in file-name order.
std::vector<std::string> sqlColumn(const std::string& folder, const std::string& table, const std::string& column);

}  // namespace skeletontest
