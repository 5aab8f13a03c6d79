// A picture stretched over a triangle mesh whose vertices follow several
// bones by weight: torsos and limbs of characters, parts of the ship
// approach. Read from a skeleton file or made by the skeleton manager, which
// copies the geometry of the mesh it replaces and shows another region.
#pragma once

#include <vector>

#include "platform/skeleton/spAttachment.h"

namespace spine {

struct spAtlasRegion;
class spSkeleton;

class spSkinnedMeshAttachment : public spAttachment {
public:
    // Creation.
    explicit spSkinnedMeshAttachment(std::string name) : spAttachment(std::move(name), spAttachmentType::SkinnedMesh) {}

    // Changes: show a region, then recompute the texture coordinates from
    // regionUVs after either changes.
    void setRegion(const spAtlasRegion* newRegion) { region = newRegion; }
    void updateUVs();

    // Queries.
    int getVertexCount() const { return int(regionUVs.size() / 2); }
    // Every vertex in skeleton space (x then y), as the weighted sum of its
    // bones' transforms; worldVertices holds 2 x vertex count floats.
    void computeWorldVertices(const spSkeleton& skeleton, float* worldVertices) const;

    // Per vertex: the number of bones, then that many skeleton bone indices.
    std::vector<int> bones;
    // Per bone of a vertex: x and y in that bone's space, then the weight.
    std::vector<float> weights;
    std::vector<unsigned short> triangles;  // vertex indices, three per triangle
    std::vector<float> regionUVs;           // per vertex u, v across the picture (0 to 1, v down)
    std::vector<float> uvs;                 // per vertex texture coordinates on the page
    int hullLength = 0;                     // vertices on the outline, times 2
    std::vector<int> edges;                 // pairs of vertex indices times 2, for editors
    float width = 0, height = 0;
    float r = 1, g = 1, b = 1, a = 1;
    const spAtlasRegion* region = nullptr;  // none until setRegion
};

}  // namespace spine
