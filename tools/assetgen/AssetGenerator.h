// The asset tool's driver: reads the manifest, checks it (known styles and
// symbols, no name twice, every sheet within 2048 x 2048) and writes every
// sheet, loose image, font, particle file, map, sound and copied file into the
// resource folder, spreading the independent jobs over a few threads.
#pragma once

#include "platform/PictureWords.h"
#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PlistWriter.h"
#include "tools/assetgen/SheetPacker.h"
#include "tools/assetgen/TextFaces.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

class AssetGenerator {
public:
    struct Paths {
        std::string manifest;     // assets/manifest.json
        std::string assetDir;     // assets/ (sources of copied files)
        std::string resourceDir;  // the build's resource folder
        std::string fontDir;      // DejaVu faces
    };

    // Runs everything; false with the errors collected (one per line).
    bool run(const Paths& paths, int threads, std::string& errors);

private:
    using Job = std::function<bool(std::string&)>;

    void addSheetJobs();
    bool buildSheet(const rapidjson::Value& sheet, std::string& error) const;
    // Copies a drawn image in the resource folder to each of the other names.
    bool copyImage(const std::string& from, const std::vector<std::string>& to, std::string& error) const;
    static PlistWriter sheetList(const std::vector<std::string>& names, const std::vector<PackedRect>& rects,
                                 int sheetW, int sheetH, const std::string& texture);
    void addImageJobs();
    void addFontJobs();
    void addParticleJobs();
    void addMapJobs();
    // The galaxy templates or the region maps of one manifest section.
    void addMapJobs(const rapidjson::Value& maps, bool regions);
    void addSoundJobs();
    void addCopyJobs();
    void addPictureWordsJob();
    bool runJobs(int threads, std::string& errors);
    const rapidjson::Value* section(const char* name) const;

    Paths paths_;             // folders of this run
    AssetManifest manifest_;  // the parsed manifest
    Palette palette_;         // its colours
    TextFaces faces_;         // faces for words in pictures
    std::vector<Job> jobs_;   // independent units of work
};

}  // namespace assetgen
