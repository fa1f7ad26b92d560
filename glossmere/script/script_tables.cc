/*
 * Holds a conversion image in memory, validates its structure once and converts text straight from
 * it. load() and fromImage() both fill image_ and imageBytes_ and then run check(), which sets
 * pointers into the image and builds the start bits and the configurations; tables are handed out
 * only if it succeeds. convert() splits the text at override matches and sends the stretches
 * between them through the fused or the staged path, both of which rest on the trie walk in
 * match(). Conversion writes nothing but the output and per-thread scratch space, so threads can
 * share one set of tables.
 */
#include "script/script_tables.h"

#include <cstring>

#include "data_file.h"

namespace glossmere {
namespace script {
namespace {

// The arguments are 64 bits wide so that the sum cannot wrap: the header's 32-bit counts times the
// largest entry stay far below 2^64. The alignment test is what permits the casts to arrays of
// uint32_t structures in check().
bool sectionFits(uint64_t offset, uint64_t count, uint64_t entrySize, uint64_t fileSize) {
  return offset % 4 == 0 && offset >= sizeof(Header) && offset + count * entrySize <= fileSize;
}

// check() later copies the name up to its NUL, which without this test could run past the field.
bool nameTerminated(const char* name) { return std::memchr(name, '\0', kNameBytes) != nullptr; }

// 65536 / 64 = 1024 words, or 8 KB for each dictionary.
constexpr uint32_t kStartWords = 0x10000 / 64;  // the Basic Multilingual Plane, one bit a character

// Scratch space of the staged conversions, kept per thread so that a call allocates nothing
// once the thread has converted a text as long.
struct Scratch {
  // Two of each, because a stage reads one while it writes the other.
  std::u32string text[2];
  std::vector<uint32_t> ends[2];  // the end offset of every segment of text[k]
};

Scratch& scratch() {
  thread_local Scratch s;
  return s;
}

}  // namespace

std::unique_ptr<const ScriptTables> ScriptTables::load(const std::string& path, std::string* error) {
  std::string ignored;
  // From here on messages can be written without testing for null.
  if (error == nullptr) error = &ignored;
  std::unique_ptr<ScriptTables> t(new ScriptTables());
  uint64_t size = 0;
  if (readDataFile(path, &t->image_, &size) != 0) {
    *error = "cannot read " + path;
    return nullptr;
  }
  // Sizes and offsets in the format have 32 bits, so this must come before the size is narrowed
  // below.
  if (size > 0xFFFFFFFFu) {
    *error = "file too large";
    return nullptr;
  }
  t->imageBytes_ = static_cast<uint32_t>(size);
  if (t->check(error) != 0) return nullptr;
  return std::unique_ptr<const ScriptTables>(t.release());
}

std::unique_ptr<const ScriptTables> ScriptTables::fromImage(const std::string& image, std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  if (image.size() > 0xFFFFFFFFu) {
    *error = "image too large";
    return nullptr;
  }
  std::unique_ptr<ScriptTables> t(new ScriptTables());
  // Rounds up to whole words, 10 bytes to 3 words. The copy also gives the alignment the entry
  // structures need, which a string's buffer does not promise.
  t->image_.assign((image.size() + 3) / 4, 0);
  if (!image.empty()) std::memcpy(t->image_.data(), image.data(), image.size());
  t->imageBytes_ = static_cast<uint32_t>(image.size());
  if (t->check(error) != 0) return nullptr;
  return std::unique_ptr<const ScriptTables>(t.release());
}

// Each test relies on the ones before it, so their order matters. The pointers kept here lead into
// image_, startBits_ and dicts_; resizing one of those afterwards would leave them dangling.
int ScriptTables::check(std::string* error) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(image_.data());
  const uint64_t size = imageBytes_;
  if (size < sizeof(Header)) {
    *error = "truncated header";
    return -1;
  }
  Header h;
  std::memcpy(&h, bytes, sizeof(Header));
  if (std::memcmp(h.magic, kMagic, sizeof(kMagic)) != 0) {
    *error = "not a script tables file";
    return -1;
  }
  // Comes before the version, which would also read byte-swapped on a big-endian machine and give
  // a misleading message.
  if (h.byteOrder != kByteOrderMarker) {
    *error = "byte order marker does not read as little-endian";
    return -1;
  }
  if (h.version != kVersion) {
    *error = "unsupported version " + std::to_string(h.version);
    return -1;
  }
  if (h.headerSize != sizeof(Header)) {
    *error = "header size mismatch";
    return -1;
  }
  if (h.fileSize != size) {
    *error = h.fileSize > size ? "truncated file" : "trailing bytes after the tables";
    return -1;
  }
  if (checksum(bytes + sizeof(Header), size - sizeof(Header)) != h.checksum) {
    *error = "checksum mismatch";
    return -1;
  }
  if (!sectionFits(h.configOffset, h.configCount, sizeof(ConfigEntry), size) ||
      !sectionFits(h.stageOffset, h.stageCount, sizeof(StageEntry), size) ||
      !sectionFits(h.groupDictOffset, h.groupDictCount, 4, size) ||
      !sectionFits(h.dictOffset, h.dictCount, sizeof(DictEntry), size) ||
      !sectionFits(h.nodeOffset, h.nodeCount, sizeof(NodeEntry), size) ||
      !sectionFits(h.edgeOffset, h.edgeCount, sizeof(EdgeEntry), size) ||
      !sectionFits(h.valueOffset, h.valueCount, 4, size)) {
    *error = "a section lies outside the file";
    return -1;
  }
  const auto* configs = reinterpret_cast<const ConfigEntry*>(bytes + h.configOffset);
  const auto* stages = reinterpret_cast<const StageEntry*>(bytes + h.stageOffset);
  const auto* groupDicts = reinterpret_cast<const uint32_t*>(bytes + h.groupDictOffset);
  const auto* dicts = reinterpret_cast<const DictEntry*>(bytes + h.dictOffset);
  const auto* edges = reinterpret_cast<const EdgeEntry*>(bytes + h.edgeOffset);
  nodes_ = reinterpret_cast<const NodeEntry*>(bytes + h.nodeOffset);
  values_ = reinterpret_cast<const uint32_t*>(bytes + h.valueOffset);

  // Every index is checked once here, so that conversion needs no checks of its own.
  for (uint32_t k = 0; k < h.nodeCount; ++k) {
    const NodeEntry& n = nodes_[k];
    // Added in 64 bits: an offset of 0xFFFFFFF0 with length 0x20 would wrap to 0x10 in 32 bits and
    // pass.
    if (n.valueOffset != kNone && uint64_t{n.valueOffset} + n.valueLength > h.valueCount) {
      *error = "a value lies outside the value table";
      return -1;
    }
  }
  for (uint32_t k = 0; k < h.edgeCount; ++k) {
    const EdgeEntry& e = edges[k];
    if (e.child != kNone && (e.child >= h.nodeCount || e.parent >= h.nodeCount)) {
      *error = "an edge names a node outside the node table";
      return -1;
    }
  }
  dicts_.clear();
  for (uint32_t k = 0; k < h.dictCount; ++k) {
    const DictEntry& d = dicts[k];
    // Probing wraps with a mask of edgeSlots - 1, so 8 slots give mask 7; for another size the
    // mask would miss slots.
    bool powerOfTwo = d.edgeSlots != 0 && (d.edgeSlots & (d.edgeSlots - 1)) == 0;
    if (!nameTerminated(d.name) || d.root >= h.nodeCount || !powerOfTwo ||
        uint64_t{d.firstEdge} + d.edgeSlots > h.edgeCount) {
      *error = "bad dictionary entry";
      return -1;
    }
    // A probe stops only at an empty slot.
    bool hasEmpty = false;
    for (uint32_t s = 0; s < d.edgeSlots && !hasEmpty; ++s) hasEmpty = edges[d.firstEdge + s].child == kNone;
    if (!hasEmpty) {
      *error = "a dictionary's edge table is full";
      return -1;
    }
    // The start bits are filled in below, once the number of dictionaries is known and startBits_
    // has its final size.
    dicts_.push_back({edges + d.firstEdge, d.edgeSlots - 1, d.root, d.maxKeyLength, nullptr});
  }
  // Characters outside the plane always go to the edge table: their bit is never looked at.
  startBits_.assign(size_t{kStartWords} * dicts_.size(), 0);
  for (size_t k = 0; k < dicts_.size(); ++k) {
    Dict& d = dicts_[k];
    uint64_t* bits = startBits_.data() + k * kStartWords;
    for (uint32_t s = 0; s <= d.mask; ++s) {
      const EdgeEntry& e = d.edges[s];
      if (e.child != kNone && e.parent == d.root && e.codePoint < 0x10000) {
        // One bit for each character that begins a key. U+4E2D is 20013 = 312 * 64 + 45, so it
        // sets bit 45 of word 312.
        bits[e.codePoint >> 6] |= uint64_t{1} << (e.codePoint & 63);
      }
    }
    d.starts = bits;
  }
  for (uint32_t k = 0; k < h.groupDictCount; ++k) {
    if (groupDicts[k] >= h.dictCount) {
      *error = "a group names a dictionary that is not there";
      return -1;
    }
  }
  // An empty group is refused, so the first dictionary of a group can be read without a test, as
  // the fused test below does.
  auto groupOk = [&h](uint32_t first, uint32_t count) {
    return count != 0 && uint64_t{first} + count <= h.groupDictCount;
  };
  configs_.clear();
  for (uint32_t k = 0; k < h.configCount; ++k) {
    const ConfigEntry& e = configs[k];
    bool ok = nameTerminated(e.name) && groupOk(e.segmentationFirst, e.segmentationCount) &&
              (e.overrideDict == kNone || e.overrideDict < h.dictCount) && e.stageCount != 0 &&
              uint64_t{e.firstStage} + e.stageCount <= h.stageCount;
    for (uint32_t s = 0; ok && s < e.stageCount; ++s) {
      ok = groupOk(stages[e.firstStage + s].firstDict, stages[e.firstStage + s].dictCount);
    }
    if (!ok) {
      *error = "bad config entry";
      return -1;
    }
    Config c;
    c.name = e.name;
    c.segmentation = {groupDicts + e.segmentationFirst, e.segmentationCount};
    for (uint32_t s = 0; s < e.stageCount; ++s) {
      const StageEntry& st = stages[e.firstStage + s];
      c.stages.push_back({groupDicts + st.firstDict, st.dictCount});
    }
    c.overrides = e.overrideDict == kNone ? nullptr : &dicts_[e.overrideDict];
    // Fused needs a single stage and a single segmentation dictionary that is also the first of
    // that stage, compared by index. Then one lookup both finds the segment and gives its text.
    c.fused = c.stages.size() == 1 && c.segmentation.count == 1 && c.stages[0].dicts[0] == c.segmentation.dicts[0];
    configs_.push_back(std::move(c));
  }
  return 0;
}

// Returns -1 for an unknown name, which convert() takes as nothing to do.
int ScriptTables::findConfig(const std::string& name) const {
  for (size_t k = 0; k < configs_.size(); ++k) {
    if (configs_[k].name == name) return static_cast<int>(k);
  }
  return -1;
}

// Returns the length of the longest key at the start of text, or 0, in which case *value is left
// alone. With keys ab and abcd, the text abcx is walked as far as c, fails at x and returns 2.
size_t ScriptTables::match(const Dict& d, const char32_t* text, size_t length, const NodeEntry** value) const {
  const size_t limit = length < d.maxKeyLength ? length : d.maxKeyLength;
  if (limit == 0) return 0;
  const uint32_t first = static_cast<uint32_t>(text[0]);
  // A character that begins no key leaves here without a hash or a probe.
  if (first < 0x10000 && (d.starts[first >> 6] >> (first & 63) & 1) == 0) return 0;
  uint32_t node = d.root;
  size_t best = 0;
  for (size_t k = 0; k < limit; ++k) {
    const uint32_t c = static_cast<uint32_t>(text[k]);
    uint32_t slot = edgeSlot(node, c, d.mask + 1);
    const EdgeEntry* e = d.edges + slot;
    // A slot taken by another edge is stepped over. The loop ends because check() made sure that
    // the table has an empty slot.
    while (e->child != kNone && (e->parent != node || e->codePoint != c)) {
      slot = (slot + 1) & d.mask;
      e = d.edges + slot;
    }
    if (e->child == kNone) break;
    node = e->child;
    // The walk goes on after a hit, since a longer key may follow.
    if (nodes_[node].valueOffset != kNone) {
      best = k + 1;
      *value = nodes_ + node;
    }
  }
  return best;
}

size_t ScriptTables::matchGroup(const Group& g, uint32_t from, const char32_t* text, size_t length,
                                const NodeEntry** value) const {
  // Order beats length: if the first dictionary matches one character and the second would match
  // three, the result is one. A caller passes a from above 0 to leave out the leading
  // dictionaries.
  for (uint32_t k = from; k < g.count; ++k) {
    size_t m = match(dicts_[g.dicts[k]], text, length, value);
    if (m != 0) return m;
  }
  return 0;
}

void ScriptTables::appendValue(const NodeEntry* value, std::u32string* out) const {
  const uint32_t* v = values_ + value->valueOffset;
  for (uint32_t k = 0; k < value->valueLength; ++k) out->push_back(static_cast<char32_t>(v[k]));
}

// Appends to *out without clearing it. The text must not lie in *out, whose buffer may move as it
// grows.
void ScriptTables::convert(int config, const char32_t* text, size_t length, bool withOverrides,
                           std::u32string* out) const {
  if (config < 0 || static_cast<size_t>(config) >= configs_.size()) return;
  const Config& c = configs_[config];
  if (!withOverrides || c.overrides == nullptr) {
    convertSpan(c, text, length, out);
    return;
  }
  // Start of the text not yet converted. With an override on characters 3 and 4 of 8, characters 0
  // to 2 are converted as one span, the override's text is written, and 5 to 7 form the last span.
  // No segment therefore reaches across an override.
  size_t pending = 0;
  size_t i = 0;
  while (i < length) {
    const NodeEntry* value = nullptr;
    size_t m = match(*c.overrides, text + i, length - i, &value);
    if (m == 0) {
      ++i;
      continue;
    }
    if (i > pending) convertSpan(c, text + pending, i - pending, out);
    appendValue(value, out);
    i += m;
    pending = i;
  }
  if (length > pending) convertSpan(c, text + pending, length - pending, out);
}

void ScriptTables::convertSpan(const Config& c, const char32_t* text, size_t length, std::u32string* out) const {
  if (c.fused) {
    convertFused(c, text, length, out);
  } else {
    convertStaged(c, text, length, out);
  }
}

// Keys are matched only within the given length, so no match crosses the end of the segment.
// Characters without a key are copied.
void ScriptTables::convertSegment(const Group& g, uint32_t from, const char32_t* text, size_t length,
                                  std::u32string* out) const {
  size_t q = 0;
  while (q < length) {
    const NodeEntry* value = nullptr;
    size_t m = matchGroup(g, from, text + q, length - q, &value);
    if (m == 0) {
      out->push_back(text[q]);
      ++q;
    } else {
      appendValue(value, out);
      q += m;
    }
  }
}

// A segment found by the segmentation dictionary is one of its keys, and the stage's group
// starts with that dictionary, so the stage writes the key's own text. Between such segments
// the segmentation dictionary has no key at any position, so the run goes to the group's other
// dictionaries alone.
void ScriptTables::convertFused(const Config& c, const char32_t* text, size_t length, std::u32string* out) const {
  const Dict& seg = dicts_[c.segmentation.dicts[0]];
  const Group& stage = c.stages[0];
  size_t run = length;  // start of the pending run of unmatched characters, or `length`
  size_t i = 0;
  while (i < length) {
    const NodeEntry* value = nullptr;
    size_t m = match(seg, text + i, length - i, &value);
    if (m == 0) {
      if (run == length) run = i;
      ++i;
      continue;
    }
    if (run != length) {
      // Starting at 1 leaves out the segmentation dictionary. If the stage has no other, the run
      // is copied unchanged.
      convertSegment(stage, 1, text + run, i - run, out);
      run = length;
    }
    appendValue(value, out);
    i += m;
  }
  if (run != length) convertSegment(stage, 1, text + run, length - run, out);
}

void ScriptTables::convertStaged(const Config& c, const char32_t* text, size_t length, std::u32string* out) const {
  Scratch& s = scratch();
  // Segmentation: the end of every segment.
  std::vector<uint32_t>& ends = s.ends[0];
  ends.clear();
  size_t i = 0;
  bool inRun = false;
  while (i < length) {
    const NodeEntry* value = nullptr;
    size_t m = matchGroup(c.segmentation, 0, text + i, length - i, &value);
    if (m == 0) {
      inRun = true;
      ++i;
      continue;
    }
    // Closes the run of unmatched characters before the match. In a text of 6 with a match on
    // characters 2 and 3, the ends become 2, 4 and 6.
    if (inRun) ends.push_back(static_cast<uint32_t>(i));
    inRun = false;
    i += m;
    ends.push_back(static_cast<uint32_t>(i));
  }
  if (inRun) ends.push_back(static_cast<uint32_t>(length));

  // Each stage converts segment by segment; the segments keep their bounds through the chain.
  const char32_t* input = text;
  // The segmentation wrote its ends to index 0; from then on each stage reads from and writes to
  // the other index.
  int from = 0;
  for (size_t k = 0; k < c.stages.size(); ++k) {
    const bool last = k + 1 == c.stages.size();
    const int to = 1 - from;
    // The last stage writes straight to the caller's string and needs no ends, as nothing reads
    // them afterwards.
    std::u32string* output = last ? out : &s.text[to];
    std::vector<uint32_t>& outEnds = s.ends[to];
    if (!last) {
      output->clear();
      outEnds.clear();
    }
    uint32_t begin = 0;
    for (uint32_t end : s.ends[from]) {
      convertSegment(c.stages[k], 0, input + begin, end - begin, output);
      // A segment that converts to nothing repeats the previous end; the next stage sees length 0
      // and writes nothing for it.
      if (!last) outEnds.push_back(static_cast<uint32_t>(output->size()));
      begin = end;
    }
    if (!last) {
      // Taken only after the stage has finished, since the buffer may move while it grows. The
      // next stage writes to the other buffer or to *out, so this one stays put while it is read.
      input = output->data();
      from = to;
    }
  }
}

}  // namespace script
}  // namespace glossmere
