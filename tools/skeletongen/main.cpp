// Writes the skeleton assets at build time:
//   skeletongen <sprites folder> <charactersprites folder> <graphicsConfig.json>
// draws the pages of the checked-in selectors skeletons and generates the
// small craft's and the ship fight's range display's skeletons into the
// first folder; generates the human figures'
// skeletons, atlases and pages into the second, with a picture for every id
// the graphics configuration counts, and the creatures' skeletons beside them.
//   skeletongen --approach <sprites folder> <resource folder> <schema.sql> <rows.sql>...
// writes the ship approach's and the region map ship's skeletons for the hull
// types of the game data, and the pictures of every hull type and small
// craft into the resource folder's "ships/".
#include <cstdio>
#include <string>
#include <vector>

#include "ApproachRig.h"
#include "CharacterRig.h"
#include "CraftRig.h"
#include "CreatureRig.h"
#include "GraphicsCounts.h"
#include "HullPictures.h"
#include "OrbitalSelectorArt.h"
#include "RangeRig.h"
#include "SelectorArt.h"
#include "ShipTypeRows.h"

namespace {

int fail(const std::string& error) {
    std::fprintf(stderr, "skeletongen: %s\n", error.c_str());
    return 1;
}

int writeApproach(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: skeletongen --approach <sprites folder> <resource folder> <schema.sql> <rows.sql>...\n");
        return 2;
    }
    std::string error;
    ShipTypeRows hulls;
    if (!hulls.read(std::vector<std::string>(argv + 4, argv + argc), &error)) return fail(error);
    HullPictures::chooseBuilds(hulls);
    if (!ApproachRig::write(argv[2], hulls.rows(), &error) ||
        !ApproachRig::writeCarrier(argv[2], hulls.rows(), &error) || !HullPictures::write(argv[3], hulls, &error))
        return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--approach") return writeApproach(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: skeletongen <sprites folder> <charactersprites folder> <graphicsConfig.json>\n");
        return 2;
    }
    std::string error;
    GraphicsCounts counts;
    bool ok = SelectorArt::write(argv[1], &error) && OrbitalSelectorArt::write(argv[1], &error) &&
              CraftRig::write(argv[1], &error) && RangeRig::write(argv[1], &error) && counts.read(argv[3], &error) &&
              CharacterRig::write(argv[2], false, counts, &error) &&
              CharacterRig::write(argv[2], true, counts, &error) && CreatureRig::write(argv[2], &error);
    return ok ? 0 : fail(error);
}
