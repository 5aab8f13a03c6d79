// What each test binary links, as CMake writes it at configure time
// (<build>/generated/test-links.txt, one "name|layer|linked|above" line
// each): the layer the binary tests, every layer it links (through its
// support libraries too), and the layers above its own it is declared to
// link. A test binary of a layer links that layer and what it links; a layer
// above it is a decision taken in its kelvari_test call.
#pragma once

#include <istream>
#include <set>
#include <string>
#include <vector>

class LayerTable;

class TestLinkTable {
public:
    struct Binary {
        std::string name;
        std::string layer;            // empty: tests no one layer (e2e, build)
        std::set<std::string> links;  // every layer it links
        std::set<std::string> above;  // layers above its own it may link
    };

    // Creation: false when a line is not "name|layer|linked|above".
    bool read(std::istream& in);
    bool readFile(const std::string& path);

    // Queries
    const std::vector<Binary>& binaries() const { return m_binaries; }
    // Each layer a binary links above its own layer that its declaration
    // does not allow (nor reach through one it allows), one text each.
    std::vector<std::string> linksAbove(const LayerTable& layers) const;

private:
    std::vector<Binary> m_binaries;
};
