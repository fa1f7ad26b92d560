// tessaline-host review: the page for sign-off, opened in headless Chromium on the reports of the
// example run, and its flags on a report made to show each of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>

#include "example_run.h"
#include "support/dbf_fixture.h"
#include "support/gbk.h"
#include "support/shell.h"

namespace tessaline {
namespace test {
namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The page as headless Chromium has it after its script ran, or empty when there is no browser.
std::string browserDom(const ExampleRun& example, const std::string& page, const std::string& hash) {
  int status = -1;
  const std::string browser = runShell("command -v chromium", &status);
  if (status != 0 || browser.empty()) return std::string();
  std::string command =
      "chromium --headless --disable-gpu --no-first-run --disable-background-networking "
      "--disable-component-update --disable-sync";
  // The browser's sandbox cannot run as root; only then is it switched off.
  if (geteuid() == 0) command += " --no-sandbox";
  static int profiles = 0;
  command += " --user-data-dir=" + shellQuoted(example.root() + "/browser-" + std::to_string(++profiles));
  command += " --dump-dom " + shellQuoted("file://" + page + hash) + " 2> /dev/null";
  return runShell(command, &status);
}

int attributeNumber(const std::string& dom, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(dom, match, std::regex(name + "=\"([0-9]+)\""))) return -1;
  return std::stoi(match[1].str());
}

// The count the page shows in its by-description table for `code`.
int shownTotal(const std::string& dom, const std::string& code) {
  std::smatch match;
  // The page writes ">" as a character reference, in attributes and text alike.
  const std::string written = std::regex_replace(code, std::regex(">"), "&gt;");
  const std::regex row("<tr data-code=\"" + written + "\"><td>" + written +
                       "</td><td class=\"num\">([0-9]+)</td>");
  if (!std::regex_search(dom, match, row)) return -1;
  return std::stoi(match[1].str());
}

// The line rows the page's script put into the document, in page order.
std::vector<std::string> lineRows(const std::string& dom) {
  std::vector<std::string> rows;
  const std::regex pattern("<tr data-index=\"[0-9]+\"[^>]*>.*?</tr>");
  for (auto it = std::sregex_iterator(dom.begin(), dom.end(), pattern); it != std::sregex_iterator(); ++it) {
    rows.push_back(it->str());
  }
  return rows;
}

TEST(HostReviewTest, BrowserShowsTheTotalsAndFiltersOfTheExampleReports) {
  ExampleRun example("双语转换", {"XX009"});
  ASSERT_EQ(0, example.run().exitStatus);
  const std::vector<std::string> reports = example.reports();
  const CodeCounts counts = countCodes(reports);
  ASSERT_GT(counts.of("C"), 0);
  const std::string page = example.root() + "/review.html";
  std::vector<std::string> args = {"review"};
  args.insert(args.end(), reports.begin(), reports.end());
  args.insert(args.end(), {"-o", page, "--data", example.data()});
  const HostResult result = example.host(args);
  ASSERT_EQ(0, result.exitStatus) << result.err;

  const std::string dom = browserDom(example, page, "");
  if (dom.empty()) GTEST_SKIP() << "no chromium (scripts/setup.sh installs it)";
  EXPECT_EQ(1, attributeNumber(dom, "data-ready")) << "the page's script did not run";
  EXPECT_EQ(counts.total, attributeNumber(dom, "data-shown"));
  EXPECT_EQ(static_cast<std::size_t>(counts.total), lineRows(dom).size());
  for (const char* code : {"A", "A->B", "B", "B2", "C", "简2繁", "繁2简", "全半角转换", "为空"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(counts.of(code), shownTotal(dom, code));
  }

  struct Filter {
    const char* hash;
    int shown;
  };
  const Filter filters[] = {
      {"#code=B2", counts.of("B2")},
      {"#flag=c", counts.of("C")},  // the example's only flags are its two C lines
      {"#flag=cut", 0},
      {"#unit=GZ001&field=EN_NAME", 6},
  };
  for (const Filter& f : filters) {
    SCOPED_TRACE(f.hash);
    const std::string filtered = browserDom(example, page, f.hash);
    EXPECT_EQ(f.shown, attributeNumber(filtered, "data-shown"));
    EXPECT_EQ(static_cast<std::size_t>(f.shown), lineRows(filtered).size());
  }

  // Sorting by record number, highest first, puts the last record of a table on top.
  const std::vector<std::string> sorted = lineRows(browserDom(example, page, "#sort=record&desc=1"));
  ASSERT_FALSE(sorted.empty());
  EXPECT_TRUE(contains(sorted[0], "<td class=\"num\">8</td>")) << sorted[0];

  // A page holds 200 lines at most; the address picks the page and its size.
  const std::string second = browserDom(example, page, "#page=2");
  EXPECT_EQ(1, attributeNumber(second, "data-page")) << "27 lines make one page";
}

TEST(HostReviewTest, BrowserShowsOnePageOfManyLines) {
  ExampleRun example("双语转换");
  std::string report;
  for (int i = 0; i < 450; ++i) {
    report += gbk("0\tU" + std::to_string(i % 7) + "\tPOI\tNAMEENG\t" + std::to_string(i) +
                  "\tB\tName " + std::to_string(i) + "\t名" + std::to_string(i)) + "\r\n";
  }
  const std::string reportFile = example.write("many.csv", report);
  const std::string page = example.root() + "/review.html";
  ASSERT_EQ(0, example.host({"review", reportFile, "-o", page}).exitStatus);
  const std::string first = browserDom(example, page, "");
  if (first.empty()) GTEST_SKIP() << "no chromium (scripts/setup.sh installs it)";
  EXPECT_EQ(450, attributeNumber(first, "data-shown"));
  EXPECT_EQ(200u, lineRows(first).size());
  const std::string last = browserDom(example, page, "#page=3");
  EXPECT_EQ(3, attributeNumber(last, "data-page"));
  const std::vector<std::string> rows = lineRows(last);
  ASSERT_EQ(50u, rows.size());
  EXPECT_TRUE(contains(rows.back(), "<td>Name 449</td>")) << rows.back();
}

TEST(HostReviewTest, FlagsWhatAReviewerMustLookAt) {
  ExampleRun example("双语转换");
  // The unit U1 of the data folder holds the table whose field widths the page checks against.
  example.writeJobs({"U1"});
  example.makeDir("work/U1");
  ASSERT_TRUE(writeDbf(example.work("U1") + "/POI.DBF", {{"NAME", 40}, {"NAMEENG", 14}}, {}));
  struct Case {
    const char* name;
    const char* line;  // UTF-8 report line without its line end
    const char* flags;
  };
  const Case cases[] = {
      {"clean", "0\tU1\tPOI\tNAMEENG\t0\tB\tPeople's Park\t人民公园", ""},
      {"Chinese left", "0\tU1\tPOI\tNAMEENG\t1\tB2\tZhongshan 路\t中山路", "han"},
      {"longer than the field", "0\tU1\tPOI\tNAMEENG\t2\tB\tTian'anmen Square\t天安门广场", "cut"},
      {"empty output", "0\tU1\tPOI\tNAMEENG\t3\tB\t\t某地", "empty"},
      {"emptied width line", "-1\tU1\tPOI\tNAME\t4\t全半角转换\t为空\t　", "empty"},
      {"one input, first output", "0\tU1\tPOI\tNAMEENG\t5\tB2\tRenmin Road\t人民路", "inconsistent"},
      {"one input, second output", "0\tU1\tPOI\tNAMEENG\t6\tB2\tRenmin Rd\t人民路", "inconsistent"},
      {"C line", "0\tU1\tPOI\tNAMEENG\t7\tC\tPublic Phone\t公用电话", "c"},
      {"traditional output keeps its characters", "-1\tU1\tPOI\tNAME\t8\t简2繁\t廣場\t广场", ""},
      {"markup in a value", "0\tU1\tPOI\tNAMEENG\t9\tB\tA&B <i>\tA&B <i>", ""},
  };
  std::string report;
  for (const Case& c : cases) report += gbk(c.line) + "\r\n";
  const std::string reportFile = example.write("made.csv", report);
  const std::string page = example.root() + "/review.html";
  const HostResult result =
      example.host({"review", reportFile, "-o", page, "--data", example.data()});
  ASSERT_EQ(0, result.exitStatus) << result.err;
  EXPECT_TRUE(contains(result.out, "10 change lines, 7 flagged")) << result.out;

  // The page carries the lines as data, one per text line, with their flags last.
  const std::string html = readFile(page);
  const std::string start = "<script type=\"application/json\" id=\"lines-data\">[\n";
  const std::size_t from = html.find(start);
  ASSERT_NE(std::string::npos, from);
  const std::string data =
      html.substr(from + start.size(), html.find("]</script>", from) - from - start.size());
  std::vector<std::string> records;
  for (std::size_t at = 0; at < data.size();) {
    const std::size_t end = data.find('\n', at);
    records.push_back(data.substr(at, end - at));
    at = end == std::string::npos ? data.size() : end + 1;
  }
  ASSERT_EQ(10u, records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(records[i], match, std::regex(",\"([a-z ]*)\"\\],?$")))
        << records[i];
    EXPECT_EQ(cases[i].flags, match[1].str()) << records[i];
  }
  // A value can neither close the data's script element nor put markup into the page.
  EXPECT_TRUE(contains(records[9], "\"A&B \\u003ci>\"")) << records[9];
  EXPECT_FALSE(contains(html, "<i>"));
  // Self-contained: nothing is fetched, no script or style comes from elsewhere.
  for (const char* outside : {"http:", "https:", " src=", "<link", "@import", "url("}) {
    EXPECT_FALSE(contains(html, outside)) << outside;
  }
  // Without the data folder nothing can be judged cut, and the page says why.
  const HostResult noData = example.host({"review", reportFile, "-o", page});
  ASSERT_EQ(0, noData.exitStatus);
  EXPECT_TRUE(contains(readFile(page), "(needs --data)"));
  EXPECT_TRUE(contains(noData.out, "6 flagged")) << noData.out;
}

}  // namespace
}  // namespace test
}  // namespace tessaline
