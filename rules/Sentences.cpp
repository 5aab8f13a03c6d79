#include "rules/Sentences.h"

namespace {

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool endsSentence(const std::string& text) {
    const char last = text.back();
    return last == '.' || last == '!' || last == '?';
}

}  // namespace

std::string joinSentences(const std::vector<std::string>& pieces) {
    std::string said;
    for (const std::string& piece : pieces) {
        std::string sentence = trimmed(piece);
        if (sentence.empty()) {
            continue;
        }
        if (!endsSentence(sentence)) {
            sentence += '.';
        }
        said += (said.empty() ? "" : " ") + sentence;
    }
    return said;
}
