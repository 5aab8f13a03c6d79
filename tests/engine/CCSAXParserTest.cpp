/*
 * Feeds XML to the parser from memory and from temporary files, and checks the callbacks it makes.
 * The recorder acts as the delegator and turns each callback into one string, so a single
 * comparison covers kind, content and order. SetUp initialises the parser, attaches the recorder
 * and tells it which context pointer to expect: the parser's own address.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/CCFileUtils.h"
#include "engine/CCSAXDelegator.h"
#include "engine/CCSAXParser.h"

using namespace engine;

namespace {

// Records every callback as one line: "<name k=v ...", ">name", "text:...".
class Recorder : public CCSAXDelegator {
public:
    void startElement(void* ctx, const char* name, const char** attributes) override {
        EXPECT_EQ(ctx, expectedContext);
        std::string line = std::string("<") + name;
        // The attributes are a flat list of names and values closed by a null, so the walk goes by
        // twos and tests only the name: w="2" on map gives "<map w=2".
        for (const char** a = attributes; *a != nullptr; a += 2) line += std::string(" ") + a[0] + "=" + a[1];
        events.push_back(line);
    }
    void endElement(void* ctx, const char* name) override {
        EXPECT_EQ(ctx, expectedContext);
        events.push_back(std::string(">") + name);
    }
    void textHandler(void* ctx, const char* text, int len) override {
        EXPECT_EQ(ctx, expectedContext);
        // The length decides where the text ends; no terminator is relied on.
        events.push_back("text:" + std::string(text, static_cast<size_t>(len)));
    }

    void* expectedContext = nullptr;
    std::vector<std::string> events;
};

class CCSAXParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // parser that failed to initialise.
        ASSERT_TRUE(parser.init("UTF-8"));
        parser.setDelegator(&recorder);
        recorder.expectedContext = &parser;
    }
    void TearDown() override { CCFileUtils::purgeFileUtils(); }

    bool parse(const std::string& xml) { return parser.parseData(xml.data(), static_cast<unsigned int>(xml.size())); }

    static std::string writeTemp(const std::string& name, const std::string& content) {
        // The process id keeps test processes running side by side from overwriting each other's
        // files.
        std::string path = ::testing::TempDir() + std::to_string(getpid()) + "sax_" + name;
        // The unnamed stream is closed at the end of this statement, so the content is on file
        // before the path is returned. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    CCSAXParser parser;
    Recorder recorder;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(CCSAXParserTest, ReportsElementsAttributesInOrderAndText) {
    EXPECT_TRUE(
        parse("<?xml version=\"1.0\"?><!-- note --><map w=\"2\"><a x=\"1\" y=\"2\"/>"
              "<data>AB&amp;C</data><empty></empty></map>"));
    // The XML declaration and the comment cause no events. A self-closing element reports a start
    // and an end, the entity arrives decoded inside one text event, and an empty element gives no
    // text event.
    EXPECT_EQ(recorder.events,
              (Events{"<map w=2", "<a x=1 y=2", ">a", "<data", "text:AB&C", ">data", "<empty", ">empty", ">map"}));
}

TEST_F(CCSAXParserTest, ElementWithoutAttributesGetsOnlyTheTerminator) {
    // Looks at the raw pointer, which must be a list holding just the null and not itself null. If
    // the assertion fails, it leaves only the callback, and the flag stays false for the check at
    // the end.
    struct : CCSAXDelegator {
        void startElement(void*, const char*, const char** attributes) override {
            ASSERT_NE(attributes, nullptr);
            terminatorFirst = attributes[0] == nullptr;
        }
        void endElement(void*, const char*) override {}
        void textHandler(void*, const char*, int) override {}
        bool terminatorFirst = false;
    } bare;
    parser.setDelegator(&bare);
    EXPECT_TRUE(parse("<layer/>"));
    EXPECT_TRUE(bare.terminatorFirst);
}

TEST_F(CCSAXParserTest, WhitespaceAndCharacterDataArePassedThrough) {
    EXPECT_TRUE(parse("<d>  two  spaces </d><c><![CDATA[<raw>]]></c>"));
    // Spaces come through untrimmed, and a CDATA section arrives as ordinary text with its angle
    // brackets intact.
    EXPECT_EQ(recorder.events, (Events{"<d", "text:  two  spaces ", ">d", "<c", "text:<raw>", ">c"}));
}

TEST_F(CCSAXParserTest, FilesAreReadThroughFileLookup) {
    std::string path = writeTemp("map.tmx", "<map version=\"1.0\"><layer name=\"ground\"/></map>");
    EXPECT_TRUE(parser.parse(path.c_str()));
    EXPECT_EQ(recorder.events, (Events{"<map version=1.0", "<layer name=ground", ">layer", ">map"}));
    std::remove(path.c_str());
}

TEST_F(CCSAXParserTest, EmptyOrMissingFilesFailWithoutCallbacks) {
    std::string empty = writeTemp("empty.tmx", "");
    // An empty file counts as a failure just as a missing one does, though malformed content does
    // not.
    EXPECT_FALSE(parser.parse(empty.c_str()));
    std::remove(empty.c_str());
    EXPECT_FALSE(parser.parse("/no/such/map.tmx"));
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(CCSAXParserTest, MalformedXmlIsNotReportedAndStaysInBounds) {
    const char* bad[] = {"<map><layer></map>", "<map attr=\"unterminated></map>", "<map", "<<>>", "&bogus;"};
    for (const char* xml : bad) {
        recorder.events.clear();
        // True comes back for broken markup too, so a caller cannot tell from the result whether
        // the XML was well formed.
        EXPECT_TRUE(parse(xml)) << xml;
    }
    // The length bounds the parse: nothing past it is read.
    std::string longer = "<a/><b/>";
    recorder.events.clear();
    // Four bytes cover exactly "<a/>", so the b element behind them must cause no event.
    EXPECT_TRUE(parser.parseData(longer.data(), 4));
    EXPECT_EQ(recorder.events, (Events{"<a", ">a"}));
}
