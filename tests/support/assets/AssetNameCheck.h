// Decides whether a name that game code asks for is provided by the asset
// manifest: a concrete file or frame, a pattern listed with its values, a file
// the game writes itself, a file another build tool writes, or the leading
// part of provided names that code completes at run time ("sfx_ios/sfx_" +
// number + ".caf").
#pragma once

#include <set>
#include <string>

namespace assetgen {
class AssetManifest;
}

class AssetNameCheck {
public:
    explicit AssetNameCheck(const assetgen::AssetManifest& manifest);

    // Whether the manifest provides the literal.
    bool accepts(const std::string& literal) const;

private:
    std::set<std::string> names_;     // expanded files and frames, and other tools' files
    std::set<std::string> patterns_;  // names kept with %d / %s, and runtime files
};
