// Reading tagged elements line by line from a rule file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "rules/rule_records.h"
#include "support/temp_dir.h"

namespace tessaline {
namespace {

using Lines = std::vector<std::string>;

// An element that keeps the bodies it is given.
class RecordingElement : public TaggedElement {
 public:
  // Without this call the element would look for the default "<XML>" pair of a plain
  // TaggedElement, and no file in these tests would open one.
  RecordingElement() { setTag("Translate"); }
  // Each call adds an entry, so both a skipped call and a second call show in the size of the
  // vector.
  void parseBody(const Lines& body) override { bodies.push_back(body); }
  std::vector<Lines> bodies;
};

struct Element {
  std::string headText;
  Lines body;
  bool operator==(const Element& o) const { return headText == o.headText && body == o.body; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Element. Without it a failed comparison could print the objects as raw bytes.
void PrintTo(const Element& e, std::ostream* os) {
  *os << "{head '" << e.headText << "', " << ::testing::PrintToString(e.body) << "}";
}

// Every element of `content`, read with successive readFrom calls on one open file.
std::vector<Element> readAll(const std::string& content) {
  // Declared before the reader, so the reader is destroyed first and the folder goes afterwards.
  test::TempDir dir;
  const std::string path = dir.write("rules-x.xml", content);
  platform::TextReader file;
  EXPECT_TRUE(file.open(platform::utf8ToGbk(path)));
  std::vector<Element> elements;
  // The bound ends the loop even if readFrom kept reporting success at the end of the file. No
  // case here holds anywhere near 100 elements.
  for (int guard = 0; guard < 100; ++guard) {
    // A fresh element for each read, so no headText or body can carry over from the one before.
    RecordingElement element;
    // Zero means that the file ended before a complete element was found. An element still open at
    // that point must not reach parseBody, because a rule cut off halfway would look like a
    // shorter valid one.
    if (element.readFrom(file) == 0) {
      EXPECT_TRUE(element.bodies.empty()) << "parseBody called for an unfinished element";
      break;
    }
    EXPECT_EQ(1u, element.bodies.size());
    // The expectation above does not stop the test, so the empty check keeps bodies[0] from being
    // read when parseBody was not called.
    elements.push_back({element.headText, element.bodies.empty() ? Lines{} : element.bodies[0]});
  }
  return elements;
}

TEST(TaggedElementTest, ReadsTheExampleFile) {
  const std::string file =
      "<?xml version=\"1.0\"?>\n"
      "<Translate>\n"
      "POI,,NAME\n"
      "TR_PY,PY_NAME,SKIP_EMP_SOU,TR_AW\n"
      "TR_ENG,EN_NAME,,TR_APN\n"
      "</Translate>\n"
      "\n"
      "  <Translate> note\n"
      "ROAD,,NAME\n"
      "TR_UPP,NAME\n"
      "  </Translate> trailing text\n"
      "<Translate>\n"
      "LINK,,NAME\n";
  // The third "<Translate>" has no close tag, so "LINK,,NAME" appears nowhere. In the second
  // element the indent before the open tag and the text after the close tag are both dropped.
  const std::vector<Element> expected = {
      {"", {"POI,,NAME", "TR_PY,PY_NAME,SKIP_EMP_SOU,TR_AW", "TR_ENG,EN_NAME,,TR_APN"}},
      {" note", {"ROAD,,NAME", "TR_UPP,NAME"}},
  };
  EXPECT_EQ(expected, readAll(file));
}

// Tags are matched exactly, anywhere in a line, and the search for the close tag starts on the
// line after the open tag. In the first case "a</Translate>" is therefore head text, the second
// "<Translate>" is plain body, and the element ends at the line after C. A line longer than 65536
// bytes empties the element around it, and the line end does not count towards that limit.
TEST(TaggedElementTest, FramingByLines) {
  struct Case { const char* name; std::string file; std::vector<Element> elements; };
  const Case cases[] = {
      {"close tag on the open-tag line is not seen",
       "<Translate>a</Translate>\nB\n<Translate>\nC\n</Translate>\nD\n</Translate>\n",
       {{"a</Translate>", {"B", "<Translate>", "C"}}}},
      {"open tag after a close tag is lost",
       "<Translate>\nA\n</Translate><Translate>\nB\n</Translate>\n<Translate>\nC\n</Translate>\n",
       {{"", {"A"}}, {"", {"C"}}}},
      {"header on the open-tag line goes to headText",
       "<Translate>POI,,NAME\nTR_PY,F\n</Translate>\n", {{"POI,,NAME", {"TR_PY,F"}}}},
      {"first open tag of the line counts", "x<Translate>y<Translate>z\nA\n</Translate>\n",
       {{"y<Translate>z", {"A"}}}},
      {"blank and indented body lines kept", "<Translate>\n  POI,,NAME\n\n\tTR_UPP\n</Translate>\n",
       {{"", {"  POI,,NAME", "", "\tTR_UPP"}}}},
      {"open tag in other case opens nothing", "<translate>\nA\n</translate>\n<TRANSLATE>\n", {}},
      {"open tag inside a comment", "<!-- <Translate> -->\nA\n</Translate>\n", {{" -->", {"A"}}}},
      {"empty element", "<Translate>\n</Translate>\n", {{"", {}}}},
      {"element open at the end is dropped", "<Translate>\nA\n</Translate>\n<Translate>\nB\n",
       {{"", {"A"}}}},
      {"windows line ends", "<Translate> h\r\nA\r\n</Translate>\r\n", {{" h", {"A"}}}},
      {"last line without a line feed closes", "<Translate>\nA\n</Translate>", {{"", {"A"}}}},
      {"no open tag", "POI,,NAME\nTR_UPP,NAME\n</Translate>\n", {}},
      {"empty file", "", {}},
      // A line over 64 KiB is never a rule line, and is not read into memory.
      {"overlong line inside: the element is read but empty",
       "<Translate>\nPOI,,NAME\n" + std::string(64 * 1024 + 1, ',') + "\n</Translate>\n"
       "<Translate>\nB\n</Translate>\n",
       {{"", {}}, {"", {"B"}}}},
      {"overlong line outside is skipped",
       std::string(100000, 'x') + "<Translate>\n<Translate>\nA\n</Translate>\n",
       {{"", {"A"}}}},
      {"a line of exactly 64 KiB is a line",
       "<Translate>\n" + std::string(64 * 1024, 'a') + "\r\n</Translate>\n",
       {{"", {std::string(64 * 1024, 'a')}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.elements, readAll(c.file));
  }
}

}  // namespace
}  // namespace tessaline
