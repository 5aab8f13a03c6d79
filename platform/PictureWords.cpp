/*
 * Builds a lookup from words to frame names, where several frames may share the same words.
 * shared() loads the resource file on first use and hands its text to parse(), and framesReading()
 * then queries the finished index by exact match.
 */
#include "platform/PictureWords.h"

#include <sstream>

#include "engine/CCFileUtils.h"

namespace platform {

PictureWords PictureWords::parse(const std::string& text) {
    PictureWords index;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) continue;
        // Split at the first tab: "btn_go<TAB>Go" is stored under "Go" with the value "btn_go".
        index.framesByWords_.emplace(line.substr(tab + 1), line.substr(0, tab));
    }
    return index;
}

const PictureWords& PictureWords::shared() {
    static const PictureWords index = [] {
        unsigned long size = 0;
        unsigned char* data = engine::CCFileUtils::sharedFileUtils()->getFileData(kFile, "rb", &size);
        // A null buffer gives empty text and so an empty index, which finds no frames.
        const std::string text = data != nullptr ? std::string(reinterpret_cast<char*>(data), size) : std::string();
        delete[] data;
        return parse(text);
    }();
    return index;
}

std::vector<std::string> PictureWords::framesReading(const std::string& words) const {
    std::vector<std::string> frames;
    const auto range = framesByWords_.equal_range(words);
    for (auto it = range.first; it != range.second; ++it) frames.push_back(it->second);
    return frames;
}

}  // namespace platform
