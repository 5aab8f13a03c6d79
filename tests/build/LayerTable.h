// The layer order as the build declares it: each layer's source folders and
// the layers it may include, read from the table CMake writes at configure
// time (<build>/generated/layers.txt, one "name|folders|layers" line each).
// The layering test checks the tree's includes against it.
#pragma once

#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

class LayerTable {
public:
    struct Layer {
        std::string name;
        std::vector<std::string> folders;  // relative to the tree root
        std::set<std::string> below;       // the layers it declares it includes
    };

    // Creation: false when a line is not "name|folders|layers".
    bool read(std::istream& in);
    bool readFile(const std::string& path);

    // Queries
    const std::vector<Layer>& layers() const { return m_layers; }
    // The layer of a tree-relative file: the layer naming its nearest
    // folder; empty when none does.
    std::string layerOf(const std::string& relativeFile) const;
    // Whether from declares to (a layer always includes itself).
    bool declares(const std::string& from, const std::string& to) const;
    // Whether from declares to, directly or through the layers it declares:
    // whether from is above to (or is to).
    bool reaches(const std::string& from, const std::string& to) const;
    // A cycle of declarations as "a -> b -> a"; empty when there is none.
    std::string cycle() const;

private:
    bool visit(const std::string& name, std::map<std::string, int>& state, std::vector<std::string>& path,
               std::string& found) const;

    std::vector<Layer> m_layers;  // in the order the build added them
};
