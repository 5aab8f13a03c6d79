// Finds the asset names that game code asks for as string literals: it reads
// C++ source text, skips comments and character literals, and keeps the
// literals that look like resource files (an asset extension, or a path under
// one of the resource folders). The asset check compares them with the
// manifest.
#pragma once

#include <string>
#include <vector>

class AssetLiteralScanner {
public:
    struct Literal {
        std::string text;  // the literal's characters, escapes resolved
        int line = 0;      // 1-based line where it starts
    };

    // Every string literal of a source text, in order (adjacent ones stay apart).
    static std::vector<Literal> literals(const std::string& source);
    // Whether a literal names a resource file or a pattern of them.
    static bool looksLikeAsset(const std::string& text);
    // Whether the name carries a resource file extension.
    static bool hasAssetExtension(const std::string& text);
};
