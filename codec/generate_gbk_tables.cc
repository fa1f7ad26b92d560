// Build-time generator of the GBK codec's tables. Runs on the build machine (never on the
// target), asks its iconv "GBK" charset for every one- and two-byte code, and prints a C++
// source file with both directions as constant arrays. Usage: generate_gbk_tables OUTPUT.cc
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLastLead = 0xFE;

// The code point iconv gives for exactly the GBK bytes `in`, or 0 when they are not one
// character with a BMP code point beyond ASCII.
std::uint16_t decode(iconv_t cd, const char* in, std::size_t length) {
  unsigned char out[8];
  char* inPtr = const_cast<char*>(in);
  std::size_t inLeft = length;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t outLeft = sizeof(out);
  const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  if (r == static_cast<std::size_t>(-1) || inLeft != 0 || sizeof(out) - outLeft != 4) return 0;
  const std::uint32_t cp = out[0] | (out[1] << 8) | (out[2] << 16) |
                           (static_cast<std::uint32_t>(out[3]) << 24);
  return cp < 0x80 || cp > 0xFFFF ? 0 : static_cast<std::uint16_t>(cp);
}

void printArray(std::FILE* out, const char* name, const std::vector<std::uint16_t>& values) {
  std::fprintf(out, "extern const std::uint16_t %s[%zu];\nconst std::uint16_t %s[%zu] = {\n", name,
               values.size(), name, values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::fprintf(out, "%u,%s", values[i], (i % 16 == 15) ? "\n" : "");
  }
  std::fprintf(out, "};\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cc\n", argv[0]);
    return 2;
  }
  iconv_t cd = iconv_open("UTF-32LE", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "%s: this machine's iconv has no GBK charset\n", argv[0]);
    return 1;
  }
  std::vector<std::uint16_t> toUnicode((kLastLead - kFirstLead + 1) * 256, 0);
  std::vector<std::uint16_t> toGbk(0x10000, 0);
  const char byte80 = static_cast<char>(0x80);
  const std::uint16_t cp80 = decode(cd, &byte80, 1);
  if (cp80 != 0) toGbk[cp80] = 0x80;
  std::size_t mapped = 0;
  for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::uint16_t cp = decode(cd, in, sizeof(in));
      if (cp == 0) continue;
      ++mapped;
      toUnicode[(lead - kFirstLead) * 256 + trail] = cp;
      // The reverse is the inverse of the forward direction (the first code wins where two
      // codes share a character), so that every conversion round-trips.
      if (toGbk[cp] == 0) toGbk[cp] = static_cast<std::uint16_t>(lead << 8 | trail);
    }
  }
  iconv_close(cd);
  if (mapped < 20000) {
    std::fprintf(stderr, "%s: iconv's GBK maps only %zu two-byte codes\n", argv[0], mapped);
    return 1;
  }

  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out,
               "// Generated at build time from the build machine's iconv; not to be edited.\n"
               "#include <cstdint>\n\nnamespace tessaline {\nnamespace gbk {\nnamespace tables {\n\n");
  std::fprintf(out, "extern const std::uint16_t kByte80;\nconst std::uint16_t kByte80 = %u;\n\n", cp80);
  printArray(out, "kToUnicode", toUnicode);
  printArray(out, "kToGbk", toGbk);
  std::fprintf(out, "\n}  // namespace tables\n}  // namespace gbk\n}  // namespace tessaline\n");
  const bool ok = std::fclose(out) == 0;
  return ok ? 0 : 1;
}
