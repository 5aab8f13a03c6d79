/*
 * Parses a text table of layers and answers questions about their order. read fills m_layers, and
 * the const queries then work on that list alone, so a table must be read first. Declarations form
 * a graph keyed by layer name: reaches walks it with a work list, while cycle runs a depth-first
 * search through visit, sharing one state map and path across all its starting layers.
 */
#include "tests/build/LayerTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> layerTableWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

bool LayerTable::read(std::istream& in) {
    m_layers.clear();
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const size_t first = line.find('|');
        const size_t second = first == std::string::npos ? first : line.find('|', first + 1);
        // A line needs two bars and a non-empty name; the folder and layer fields may be empty.
        // Layers parsed before a bad line stay in m_layers although the result is false.
        if (second == std::string::npos || first == 0) return false;
        Layer layer;
        layer.name = line.substr(0, first);
        layer.folders = layerTableWords(line.substr(first + 1, second - first - 1));
        for (const std::string& name : layerTableWords(line.substr(second + 1))) layer.below.insert(name);
        m_layers.push_back(layer);
    }
    return !m_layers.empty();
}

bool LayerTable::readFile(const std::string& path) {
    std::ifstream in(path);
    // If the file cannot be opened, read is not called and the earlier table stays.
    return in && read(in);
}

std::string LayerTable::layerOf(const std::string& relativeFile) const {
    std::string best;
    size_t bestLength = 0;
    for (const Layer& layer : m_layers) {
        for (const std::string& folder : layer.folders) {
            const std::string prefix = folder + "/";
            // The added slash keeps folder "ui" from matching "uikit/a.cpp". For "ui/base/a.cpp",
            // "ui/base/" (8) beats "ui/" (3) in either order; on equal lengths the first one
            // listed wins.
            if (relativeFile.rfind(prefix, 0) == 0 && prefix.size() > bestLength) {
                best = layer.name;
                bestLength = prefix.size();
            }
        }
    }
    return best;
}

bool LayerTable::declares(const std::string& from, const std::string& to) const {
    if (from == to) return true;
    const auto layer =
        std::find_if(m_layers.begin(), m_layers.end(), [&](const Layer& each) { return each.name == from; });
    return layer != m_layers.end() && layer->below.count(to) > 0;
}

bool LayerTable::reaches(const std::string& from, const std::string& to) const {
    std::set<std::string> seen;
    std::vector<std::string> pending{from};
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        if (name == to) return true;
        // Expanding a name once makes the loop end even when declarations form a cycle.
        if (!seen.insert(name).second) continue;
        for (const Layer& layer : m_layers) {
            if (layer.name == name) pending.insert(pending.end(), layer.below.begin(), layer.below.end());
        }
    }
    return false;
}

std::string LayerTable::cycle() const {
    std::map<std::string, int> state;  // 1 = on the path, 2 = done
    std::vector<std::string> path;
    std::string found;
    for (const Layer& layer : m_layers) {
        if (visit(layer.name, state, path, found)) return found;
    }
    return std::string();
}

bool LayerTable::visit(const std::string& name, std::map<std::string, int>& state, std::vector<std::string>& path,
                       std::string& found) const {
    if (state[name] == 2) return false;
    if (state[name] == 1) {
        auto at = std::find(path.begin(), path.end(), name);
        // With path a, b, c and name b, this gives "b -> c -> b", leaving out the lead-in a.
        for (; at != path.end(); ++at) found += *at + " -> ";
        found += name;
        return true;
    }
    state[name] = 1;
    path.push_back(name);
    for (const Layer& layer : m_layers) {
        if (layer.name != name) continue;
        for (const std::string& below : layer.below) {
            if (visit(below, state, path, found)) return true;
        }
    }
    path.pop_back();
    state[name] = 2;
    return false;
}
