// A deterministic stand-in for libFuzzer where the compiler has none (g++):
// runs every seed file once, then mutated copies of them (bit flips, bytes
// set to values parsers trip on, inserted, erased and repeated runs, splices
// of two seeds, numbers at the integer limits) until the count of runs is
// reached or the time is up. The same random sequence every run, so a
// failure repeats. Takes libFuzzer's own "-runs=N" and "-max_total_time=S"
// (either limit alone, or 10 seconds when neither is given) and any number of
// seed files or folders.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The target linked into this program supplies this function. Its return value is ignored, so only
// a crash or abort inside it reports a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

struct Random {
    // The shifts and xors turn zero into zero forever, so the starting state must not be zero.
    // Being fixed, it also makes each run draw the same numbers.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // Gives 0 to bound - 1, and 0 for a bound of 0 rather than dividing by it.
    size_t below(size_t bound) { return bound == 0 ? 0 : static_cast<size_t>(next() % bound); }
};

const uint8_t kTrickyBytes[] = {0x00, 0xFF, 0x7F, 0x80, '<', '>', '"', '{', '}', '[', ']', ',', ':', '=', '\n', '/'};
const char* const kTrickyNumbers[] = {"2147483647", "-2147483648", "2147483648", "99999999999999999999", "-1", "0",
                                      "1e309",      "65535",       "4294967295"};

void addFile(const std::string& path, std::vector<Bytes>& seeds) {
    std::ifstream in(path, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void addPath(const std::string& path, std::vector<Bytes>& seeds) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        std::fprintf(stderr, "fuzz: no such seed %s\n", path.c_str());
        return;
    }
    if (!S_ISDIR(info.st_mode)) {
        addFile(path, seeds);
        return;
    }
    DIR* dir = ::opendir(path.c_str());
    std::vector<std::string> names;
    // A folder that cannot be opened leaves the list empty and adds no seeds.
    while (dirent* entry = dir != nullptr ? ::readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(path + "/" + name);
        }
    }
    if (dir != nullptr) {
        ::closedir(dir);
    }
    // readdir promises no order. Seeds are picked by index, so without sorting the same random
    // numbers could pick different seeds on another machine.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        addPath(name, seeds);
    }
}

// Applies one random change in place. The seeds must not be empty, since the splice picks one of
// them. The position may equal the input's size, which means its end, so the inserting cases also
// work on an empty input.
void mutate(Bytes& input, const std::vector<Bytes>& seeds, Random& random) {
    const size_t at = random.below(input.size() + 1);
    switch (random.below(7)) {
    case 0:
        if (!input.empty()) input[random.below(input.size())] ^= static_cast<uint8_t>(1u << random.below(8));
        break;
    case 1:
        if (!input.empty()) input[random.below(input.size())] = kTrickyBytes[random.below(sizeof kTrickyBytes)];
        break;
    case 2: {
        Bytes bytes(1 + random.below(8));
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random.next());
        input.insert(input.begin() + static_cast<long>(at), bytes.begin(), bytes.end());
        break;
    }
    case 3: {
        // The run is cut to what is left after the position: with 10 bytes and position 7, at most
        // 3 go, and at position 10 none.
        const size_t length = std::min(input.size() - std::min(at, input.size()), 1 + random.below(32));
        input.erase(input.begin() + static_cast<long>(at), input.begin() + static_cast<long>(at + length));
        break;
    }
    case 4: {
        const size_t length = std::min(input.size() - std::min(at, input.size()), 1 + random.below(64));
        // Copied out first, because a vector cannot insert a range of its own elements.
        Bytes copy(input.begin() + static_cast<long>(at), input.begin() + static_cast<long>(at + length));
        input.insert(input.begin() + static_cast<long>(random.below(input.size() + 1)), copy.begin(), copy.end());
        break;
    }
    case 5: {
        const Bytes& other = seeds[random.below(seeds.size())];
        const size_t from = random.below(other.size() + 1);
        // Keeps the head of this input and adds the tail of the other: 4 bytes kept, then a
        // 10-byte seed from its index 6, make 8.
        input.resize(std::min(at, input.size()));
        input.insert(input.end(), other.begin() + static_cast<long>(from), other.end());
        break;
    }
    default: {
        const std::string number = kTrickyNumbers[random.below(sizeof kTrickyNumbers / sizeof *kTrickyNumbers)];
        input.insert(input.begin() + static_cast<long>(at), number.begin(), number.end());
        break;
    }
    }
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 0;  // 0 = no time limit
    long runs = -1;      // -1 = no limit on the runs
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-max_total_time=", 0) == 0) {
            seconds = std::atof(arg.c_str() + 16);
        } else if (arg.rfind("-runs=", 0) == 0) {
            runs = std::atol(arg.c_str() + 6);
        } else if (arg.rfind("-", 0) == 0) {
            std::fprintf(stderr, "fuzz: ignoring option %s\n", arg.c_str());
        } else {
            addPath(arg, seeds);
        }
    }
    // With no seed read, one empty input stands in, so that picking a seed has something to pick
    // and mutations grow from nothing.
    if (seeds.empty()) {
        seeds.emplace_back();
    }
    if (runs < 0 && seconds <= 0) {
        seconds = 10;
    }
    // Seeds run before the clock starts and are not counted in the runs, so "-runs=0" plays the
    // seeds alone.
    for (const Bytes& seed : seeds) {
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
    }
    Random random;
    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    for (; runs < 0 || done < runs; ++done) {
        // The clock is read before every 16th run only, at 0, 16, 32 and so on, so a run may pass
        // its time by up to 16 inputs.
        if (seconds > 0 && (done & 15) == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds) {
            break;
        }
        // A copy, so that the seeds stay unchanged; one to four mutations are then stacked on it.
        Bytes input = seeds[random.below(seeds.size())];
        for (size_t rounds = 1 + random.below(4); rounds > 0; --rounds) {
            mutate(input, seeds, random);
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("fuzz: %zu seeds and %ld mutated inputs read without a fault\n", seeds.size(), done);
    return 0;
}
