/*
 * Parses the table of test binaries and judges each binary's links against the layer order. A read
 * must succeed before linksAbove means anything: after a malformed line the rows before it stay in
 * the table.
 */
#include "tests/build/TestLinkTable.h"

#include <fstream>
#include <sstream>

#include "tests/build/LayerTable.h"

namespace {

std::set<std::string> testLinkWords(const std::string& text) {
    std::istringstream in(text);
    std::set<std::string> words;
    for (std::string word; in >> word;) words.insert(word);
    return words;
}

}  // namespace

bool TestLinkTable::read(std::istream& in) {
    m_binaries.clear();
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
        // getline yields no field after a closing '|', so "mid_tests|mid|low mid|" splits into
        // three; the empty fourth is added by hand.
        if (line.back() == '|') fields.push_back("");
        if (fields.size() != 4 || fields[0].empty()) return false;
        m_binaries.push_back({fields[0], fields[1], testLinkWords(fields[2]), testLinkWords(fields[3])});
    }
    return !m_binaries.empty();
}

bool TestLinkTable::readFile(const std::string& path) {
    std::ifstream in(path);
    return in && read(in);
}

std::vector<std::string> TestLinkTable::linksAbove(const LayerTable& layers) const {
    std::vector<std::string> found;
    for (const Binary& binary : m_binaries) {
        if (binary.layer.empty()) continue;
        for (const std::string& link : binary.links) {
            if (link == binary.layer || !layers.reaches(link, binary.layer)) continue;
            bool allowed = false;
            // With "app" declared, a link to "top" passes because app reaches top; with only "top"
            // declared, a link to "app" is reported.
            for (const std::string& above : binary.above) allowed = allowed || layers.reaches(above, link);
            if (!allowed) found.push_back(binary.name + " links " + link + ", above its layer " + binary.layer);
        }
    }
    return found;
}
