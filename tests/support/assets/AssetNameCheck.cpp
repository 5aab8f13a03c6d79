/*
 * Decides whether a literal is covered by the asset manifest: the constructor gathers names and
 * patterns into two sets, and accepts() tries an exact match in both before a prefix match on
 * names.
 */
#include "AssetNameCheck.h"

#include "AssetLiteralScanner.h"
#include "tools/assetgen/AssetManifest.h"

AssetNameCheck::AssetNameCheck(const assetgen::AssetManifest& manifest) {
    for (const auto& n : manifest.allNames()) names_.insert(n);
    for (const auto& p : manifest.patterns()) patterns_.insert(p);
    for (const auto& r : manifest.nameList("runtimeFiles")) patterns_.insert(r);
    for (const auto& b : manifest.nameList("builtByOtherTools")) names_.insert(b);
}

bool AssetNameCheck::accepts(const std::string& literal) const {
    if (names_.count(literal) != 0 || patterns_.count(literal) != 0) return true;
    if (literal.find('%') != std::string::npos || AssetLiteralScanner::hasAssetExtension(literal)) return false;
    // A leading fragment: some provided name must continue it.
    auto it = names_.lower_bound(literal);
    // The first name not less than the literal is where its continuations sort, so "ships/a" is
    // accepted if "ships/alpha.png" is found there.
    return it != names_.end() && it->compare(0, literal.size(), literal) == 0;
}
