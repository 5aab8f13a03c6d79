/*
 * Turns a manifest into the game's resource files: sprite sheets, single images, fonts, particle
 * lists, maps, sounds, plain copies and a table of the words on pictures. Loading and the check
 * for repeated names come first, then each section is queued as jobs, and last a pool of threads
 * works the queue off. The jobs share the manifest, palette, faces and paths, which have to be
 * complete before the first thread starts and stay unchanged until the last one ends. A job
 * reports failure by returning false with a text, and the texts are gathered into one error
 * string. Jobs run in no fixed order, so none may rely on a file that another job writes.
 */
#include "tools/assetgen/AssetGenerator.h"

#include "tools/assetgen/FontBaker.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Painter.h"
#include "tools/assetgen/PlistWriter.h"
#include "tools/assetgen/SheetPacker.h"
#include "tools/assetgen/SoundSynth.h"
#include "tools/assetgen/TmxWriter.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace assetgen {

namespace {

// Writes a rectangle as nested braces: 10, 20, 32, 16 becomes "{{10,20},{32,16}}".
std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}";
}

// Cuts at the last dot and keeps any folder, so "ui/hall.plist" gives "ui/hall". A name with no
// dot comes back whole, because substr then takes everything.
std::string stem(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

// Draws one picture of the manifest with its measured size.
Surface drawItem(const Painter& painter, const Params& p, const ExpandedName& n, std::string& error) {
    // A picture that cannot be measured gives an empty Surface with the reason in error, so
    // callers need only test the Surface.
    int w = 0, h = 0;
    if (!painter.measure(p, n, w, h, error)) return Surface(nullptr, cairo_surface_destroy);
    return painter.paint(p, n, w, h, error);
}

}  // namespace

// A section that is absent or is not an array gives null, which the callers take as nothing to do,
// not as an error. The pointer leads into the manifest's own document and lives no longer than
// that.
const rapidjson::Value* AssetGenerator::section(const char* name) const {
    const auto& doc = manifest_.document();
    auto it = doc.FindMember(name);
    return it != doc.MemberEnd() && it->value.IsArray() ? &it->value : nullptr;
}

// The errors string must be empty on entry, because both the name check and the final result judge
// success by whether it holds text.
bool AssetGenerator::run(const Paths& paths, int threads, std::string& errors) {
    paths_ = paths;
    if (!manifest_.load(paths.manifest, errors)) return false;
    const auto& doc = manifest_.document();
    auto pal = doc.FindMember("palette");
    palette_.load(pal != doc.MemberEnd() ? &pal->value : nullptr);
    if (!faces_.load(paths.fontDir, errors)) return false;

    // Every name once: a frame defined twice would silently lose one picture.
    std::set<std::string> seen;
    for (const auto& name : manifest_.allNames()) {
        // Repeats are collected without stopping, so one run reports them all, and nothing is
        // written if there are any.
        if (!seen.insert(name).second) errors += "the name " + name + " is defined twice\n";
    }
    if (!errors.empty()) return false;

    // Queueing only appends to jobs_ and nothing here empties it, so use a fresh generator for
    // each run.
    addSheetJobs();
    addImageJobs();
    addFontJobs();
    addParticleJobs();
    addMapJobs();
    addSoundJobs();
    addCopyJobs();
    addPictureWordsJob();
    return runJobs(threads, errors);
}

// Workers draw job numbers from one atomic counter, so each job runs exactly once and a slow job
// does not hold up the others. With three jobs and two threads, numbers 0 to 2 are worked and each
// thread stops when it draws 3 or 4. A failed job does not stop the rest. Jobs must not throw,
// since an exception leaving a thread ends the whole program.
bool AssetGenerator::runJobs(int threads, std::string& errors) {
    std::atomic<size_t> next{0};
    std::mutex lock;
    auto worker = [&]() {
        for (size_t i = next++; i < jobs_.size(); i = next++) {
            std::string error;
            if (!jobs_[i](error)) {
                std::lock_guard<std::mutex> guard(lock);
                // A job that fails without a text still adds a line, because the result below is
                // read from errors alone. The lines come in order of finishing, which can differ
                // from run to run.
                errors += (error.empty() ? "a job failed" : error) + "\n";
            }
        }
    };
    std::vector<std::thread> pool;
    // Zero or a negative thread count still gives one worker.
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    return errors.empty();
}

void AssetGenerator::addSheetJobs() {
    const auto* sheets = section("sheets");
    if (sheets == nullptr) return;
    for (const auto& sheet : sheets->GetArray()) {
        // The sheet is held by reference into the manifest's document, which outlives the jobs
        // because run joins the threads before it returns.
        jobs_.push_back([this, &sheet](std::string& error) { return buildSheet(sheet, error); });
    }
}

// Draws all frames first, since the packer needs their sizes, then copies them into one texture
// and writes the image and its frame list. frames, rects and names run in parallel by index, so
// nothing may reorder or drop an entry in just one of them.
bool AssetGenerator::buildSheet(const rapidjson::Value& sheet, std::string& error) const {
    std::string file = Params(&sheet, nullptr).str("file", "");
    Painter painter(palette_, faces_);
    std::vector<std::pair<std::string, Surface>> frames;
    auto it = sheet.FindMember("frames");
    if (it != sheet.MemberEnd()) {
        for (const auto& item : manifest_.items(it->value, "name")) {
            for (const auto& n : item.names) {
                Surface s = drawItem(painter, item.params, n, error);
                if (!s) return false;
                frames.emplace_back(n.name, std::move(s));
            }
        }
    }
    std::vector<PackedRect> rects;
    for (const auto& f : frames) {
        rects.push_back(
            {cairo_image_surface_get_width(f.second.get()), cairo_image_surface_get_height(f.second.get()), 0, 0});
    }
    // A sheet without frames skips the packer and comes out as an empty 64 by 64 texture with an
    // empty frame list.
    int sw = 64, sh = 64;
    if (!rects.empty() && !SheetPacker::pack(rects, sw, sh, error)) {
        error = file + ": " + error;
        return false;
    }
    Surface texture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh), cairo_surface_destroy);
    cairo_t* cr = cairo_create(texture.get());
    // The source operator replaces the texture's pixels, alpha included, instead of blending the
    // frame over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (size_t i = 0; i < frames.size(); ++i) {
        // Shifting the source puts the frame's top left corner on its packed place, and the
        // rectangle keeps the fill from touching its neighbours.
        cairo_set_source_surface(cr, frames[i].second.get(), rects[i].x, rects[i].y);
        cairo_rectangle(cr, rects[i].x, rects[i].y, rects[i].w, rects[i].h);
        cairo_fill(cr);
    }
    // The drawing context is released before saving, so the texture is no longer being drawn on
    // when its pixels are read.
    cairo_destroy(cr);
    std::string png = stem(file) + ".png";
    if (!ImageFile::save(texture.get(), paths_.resourceDir + "/" + png, error)) return false;

    std::vector<std::string> names;
    for (const auto& f : frames) names.push_back(f.first);
    // The list names its texture without the folder: for "ui/hall.plist" the image is
    // "ui/hall.png" and the entry reads "hall.png". A name without a slash stays whole, because
    // npos + 1 wraps round to 0.
    if (!sheetList(names, rects, sw, sh, png.substr(png.rfind('/') + 1)).save(paths_.resourceDir + "/" + file)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

// The frame list in format 2: untrimmed, unrotated frames.
PlistWriter AssetGenerator::sheetList(const std::vector<std::string>& names, const std::vector<PackedRect>& rects,
                                      int sheetW, int sheetH, const std::string& texture) {
    PlistWriter plist;
    plist.beginDict();
    plist.beginDict("frames");
    for (size_t i = 0; i < names.size(); ++i) {
        const auto& r = rects[i];
        plist.beginDict(names[i]);
        // A 32 by 16 picture packed at 10, 20 gets the frame "{{10,20},{32,16}}", the source
        // rectangle "{{0,0},{32,16}}" and the source size "{32,16}". The last two match in size
        // because nothing was trimmed.
        plist.string("frame", rectText(r.x, r.y, r.w, r.h));
        plist.string("offset", "{0,0}");
        plist.boolean("rotated", false);
        plist.string("sourceColorRect", rectText(0, 0, r.w, r.h));
        plist.string("sourceSize", "{" + std::to_string(r.w) + "," + std::to_string(r.h) + "}");
        plist.endDict();
    }
    plist.endDict();
    plist.beginDict("metadata");
    plist.integer("format", 2);
    plist.string("realTextureFileName", texture);
    plist.string("size", "{" + std::to_string(sheetW) + "," + std::to_string(sheetH) + "}");
    plist.string("textureFileName", texture);
    plist.endDict();
    plist.endDict();
    return plist;
}

void AssetGenerator::addImageJobs() {
    const auto* images = section("images");
    if (images == nullptr) return;
    for (const auto& item : manifest_.items(*images, "file")) {
        // "looks": N draws the first N names of a long list and gives every
        // later name the look of its place modulo N, as a copy of that file.
        const int looks = static_cast<int>(item.params.num("looks", 0));
        // Without a positive "looks" every name is drawn, and a value beyond the length of the
        // list is cut to that length, which leaves nothing to copy.
        const size_t drawn = looks > 0 ? std::min<size_t>(looks, item.names.size()) : item.names.size();
        for (size_t look = 0; look < drawn; ++look) {
            std::vector<std::string> copies;
            // With 3 looks and 8 names, places 0, 1 and 2 are drawn; 0 is copied to 3 and 6, 1 to
            // 4 and 7, and 2 to 5.
            for (size_t i = look + drawn; looks > 0 && i < item.names.size(); i += drawn) {
                copies.push_back(item.names[i].name);
            }
            // The item, name and copy list are captured by value because they are locals of these
            // loops and the job runs after they are gone.
            jobs_.push_back([this, item, n = item.names[look], copies](std::string& error) {
                Painter painter(palette_, faces_);
                Surface s = drawItem(painter, item.params, n, error);
                // The order matters: the copies are made from the saved file, so they belong to
                // the same job and come after the save.
                return s && ImageFile::save(s.get(), paths_.resourceDir + "/" + n.name, error) &&
                       copyImage(n.name, copies, error);
            });
        }
    }
}

bool AssetGenerator::copyImage(const std::string& from, const std::vector<std::string>& to, std::string& error) const {
    for (const auto& name : to) {
        std::error_code failed;
        // The error_code form reports a failure as a value, where the other form would throw
        // inside a worker thread. Overwriting lets a run replace the output of an earlier one.
        std::filesystem::copy_file(paths_.resourceDir + "/" + from, paths_.resourceDir + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing, failed);
        if (failed) {
            error = "cannot copy " + from + " to " + name + ": " + failed.message();
            return false;
        }
    }
    return true;
}

void AssetGenerator::addFontJobs() {
    const auto* fonts = section("fonts");
    if (fonts == nullptr) return;
    for (const auto& item : manifest_.items(*fonts, "file")) {
        jobs_.push_back([this, item](std::string& error) {
            FontBaker baker(palette_, paths_.fontDir);
            // Only the first name of the entry is used, so each font entry must expand to at least
            // one name.
            return baker.bake(item.params, item.names.front().name, paths_.resourceDir, error);
        });
    }
}

void AssetGenerator::addParticleJobs() {
    const auto* particles = section("particles");
    if (particles == nullptr) return;
    for (const auto& item : manifest_.items(*particles, "file")) {
        jobs_.push_back([this, item](std::string& error) {
            const std::string& file = item.names.front().name;
            PlistWriter plist;
            plist.beginDict();
            if (const auto* values = item.params.find("emitter"); values != nullptr && values->IsObject()) {
                for (const auto& m : values->GetObject()) {
                    // The integer test has to come before the number test, since an integer passes
                    // both: 5 is written as an integer and 5.5 as a real. A whole number too large
                    // for an int falls through to real. Nulls, arrays and objects are left out.
                    if (m.value.IsInt())
                        plist.integer(m.name.GetString(), m.value.GetInt());
                    else if (m.value.IsNumber())
                        plist.real(m.name.GetString(), m.value.GetDouble());
                    else if (m.value.IsBool())
                        plist.boolean(m.name.GetString(), m.value.GetBool());
                    else if (m.value.IsString())
                        plist.string(m.name.GetString(), m.value.GetString());
                }
            }
            plist.string("textureFileName", item.params.str("texture", ""));
            plist.string("textureImageData", "");
            plist.endDict();
            std::string path = paths_.resourceDir + "/" + file;
            // The file name may contain folders, which have to exist before the list can be saved.
            if (!ImageFile::makeParent(path, error)) return false;
            if (!plist.save(path)) {
                error = "cannot write " + path;
                return false;
            }
            return true;
        });
    }
}

void AssetGenerator::addMapJobs() {
    for (const char* name : {"maps", "regionMaps"}) {
        const auto* maps = section(name);
        // Both sections are queued the same way, and the flag only picks which writer makes the
        // map file.
        if (maps != nullptr) addMapJobs(*maps, std::string(name) == "regionMaps");
    }
}

void AssetGenerator::addMapJobs(const rapidjson::Value& maps, bool regions) {
    for (const auto& item : manifest_.items(maps, "file")) {
        const std::string file = item.names.front().name;
        jobs_.push_back([this, item, file, regions](std::string& error) {
            return regions ? TmxWriter::writeRegion(item.params, file, paths_.resourceDir, error)
                           : TmxWriter::write(item.params, file, paths_.resourceDir, error);
        });
        // The map file and its tileset image are separate jobs that do not read each other's
        // output, so either may finish first.
        jobs_.push_back([this, item, file](std::string& error) {
            // The tileset image: tilesetColumns x tilesetRows tiles of the map's size.
            Painter painter(palette_, faces_);
            int tile = item.params.integer("tile", 32);
            // The image takes the map's name with a new ending. Its size comes from the tile grid
            // instead of being measured: by default 32 x 8 = 256 pixels each way.
            ExpandedName n{stem(file) + ".png", 0, "", "", 0};
            Surface s = painter.paint(item.params, n, tile * item.params.integer("tilesetColumns", 8),
                                      tile * item.params.integer("tilesetRows", 8), error);
            return s && ImageFile::save(s.get(), paths_.resourceDir + "/" + n.name, error);
        });
    }
}

void AssetGenerator::addSoundJobs() {
    const auto* sounds = section("sounds");
    if (sounds == nullptr) return;
    for (const auto& item : manifest_.items(*sounds, "file")) {
        for (const auto& n : item.names) {
            jobs_.push_back([this, item, n](std::string& error) {
                bool loop = item.params.str("kind", "effect") == "music";
                // An effect gets the index of its name, so names under one entry can sound
                // different. Music gets only the entry's settings, so all its names are made from
                // the same input.
                auto samples = loop ? SoundSynth::music(item.params) : SoundSynth::effect(item.params, n.index);
                return SoundSynth::saveWav(samples, paths_.resourceDir + "/" + n.name, error);
            });
        }
    }
}

void AssetGenerator::addCopyJobs() {
    const auto* copies = section("copies");
    if (copies == nullptr) return;
    for (const auto& item : manifest_.items(*copies, "file")) {
        const std::string file = item.names.front().name;
        // Without a "from" the source has the same name under the asset folder as the result has
        // under the resource folder.
        const std::string from = paths_.assetDir + "/" + item.params.str("from", file);
        jobs_.push_back([this, file, from](std::string& error) {
            std::string to = paths_.resourceDir + "/" + file;
            if (!ImageFile::makeParent(to, error)) return false;
            std::error_code ec;
            std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) error = "cannot copy " + from + ": " + ec.message();
            return !ec;
        });
    }
}

// The words each picture with words on it reads ("btn_text_navigate_normal.png"
// reads "Travel", "btn_yes_normal.png" "Yes", "btn_table9_assign2_normal.png"
// "Craft 2"), one "frame<TAB>words" line each: scripted runs tap such a
// button by the words a player sees on it.
void AssetGenerator::addPictureWordsJob() {
    const auto* sheets = section("sheets");
    if (sheets == nullptr) return;
    std::string lines;
    for (const auto& sheet : sheets->GetArray()) {
        auto frames = sheet.FindMember("frames");
        if (frames == sheet.MemberEnd()) continue;
        for (const auto& item : manifest_.items(frames->value, "name")) {
            // Passes over pictures that are neither drawn as text nor given a "text" of their own.
            if (item.params.str("draw", "") != "text" && !item.params.has("text")) continue;
            for (const auto& n : item.names) {
                // Without a "text" setting the words come from the value taken from the frame's
                // name.
                std::string words = n.filled(item.params.str("text", n.value));
                for (char& c : words) {
                    // A line break or tab inside the words would split the entry, so each becomes
                    // a space: "Set<newline>Sail" is written as "Set Sail".
                    if (c == '\n' || c == '\t') c = ' ';
                }
                if (!words.empty()) lines += n.name + "\t" + words + "\n";
            }
        }
    }
    jobs_.push_back([this, lines](std::string& error) {
        const std::string to = paths_.resourceDir + "/" + platform::PictureWords::kFile;
        // Binary mode keeps the line ends the same on every platform.
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out << lines;
        // One test covers a failed open too, since the stream then stays in its failed state and
        // the write does nothing.
        if (!out) error = "cannot write " + to;
        return static_cast<bool>(out);
    });
}

}  // namespace assetgen
