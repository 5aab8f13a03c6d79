// What the pictures of words read: a button whose caption is drawn (the map's
// "Travel", a cinematic's "Skip All") carries no label, so the asset tool
// writes an index of every such frame and its words into the resources. A
// scripted run finds a button by the words a player sees on it through this.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

class PictureWords {
public:
    // The index's file in the resource folder: "frame<TAB>words" lines.
    static constexpr const char* kFile = "picture_words.txt";

    // Reads an index's text; lines without a tab are passed over.
    static PictureWords parse(const std::string& text);
    // The index of the game's resources, read once.
    static const PictureWords& shared();

    // The frames that read these words, in the index's order.
    std::vector<std::string> framesReading(const std::string& words) const;

private:
    std::multimap<std::string, std::string> framesByWords_;  // words -> frame name
};

}  // namespace platform
