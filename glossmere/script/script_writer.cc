/*
 * Turns dictionaries and conversion chains into one byte string. Each dictionary becomes a trie in
 * shared node, edge and value arrays; then the configs are checked and their groups flattened into
 * one index list. Only when all counts are known are section offsets assigned, the body serialised
 * and its checksum put in the header. The image is cleared at the start and filled at the very
 * end, so a failed call leaves it empty.
 */
#include "script/script_writer.h"

#include <cstdint>
#include <cstring>
#include <map>

#include "script/script_format.h"

namespace glossmere {
namespace script {
namespace {

// Shifts rather than copies memory, so 0x01020304 gives the bytes 04 03 02 01 on any machine.
void put32(uint32_t v, std::string* out) {
  for (int k = 0; k < 4; ++k) out->push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// The tries of all dictionaries under construction, with global node indices.
struct Tables {
  std::vector<NodeEntry> nodes;
  std::vector<EdgeEntry> edges;
  // Texts of all keys end to end, one code point per element, without separators; a node's offset
  // and length cut out its own.
  std::vector<uint32_t> values;
  std::vector<DictEntry> dicts;
};

// The smallest power of two, from 8 up, that is at least twice the edge count: 5 edges need 10
// slots and get 16. The power of two lets a mask replace the modulo, and the spare slots guarantee
// that probing meets a free one.
uint32_t tableSizeFor(size_t edges) {
  uint32_t slots = 8;
  while (slots < 2 * edges) slots *= 2;
  return slots;
}

int addDict(const DictSource& source, Tables* t, std::string* error) {
  // A name shorter than the field leaves at least one zero byte after it, since the entry starts
  // zeroed.
  if (source.name.size() >= kNameBytes) {
    *error = "dictionary name too long: " + source.name;
    return -1;
  }
  DictEntry d{};
  std::memcpy(d.name, source.name.data(), source.name.size());
  d.root = static_cast<uint32_t>(t->nodes.size());
  t->nodes.push_back({kNone, 0});
  // Used only while building; its sorted order makes the edge table's layout repeatable for the
  // same input.
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> children;  // (parent, code point) -> child
  for (const auto& entry : source.entries) {
    if (entry.first.empty()) {
      *error = "empty key in " + source.name;
      return -1;
    }
    uint32_t node = d.root;
    for (char32_t c : entry.first) {
      auto it = children.find({node, static_cast<uint32_t>(c)});
      if (it == children.end()) {
        uint32_t child = static_cast<uint32_t>(t->nodes.size());
        t->nodes.push_back({kNone, 0});
        it = children.emplace(std::make_pair(node, static_cast<uint32_t>(c)), child).first;
      }
      node = it->second;
    }
    // A repeated key walks nodes that already exist, so skipping it adds nothing and leaves
    // keyCount alone. A key with an empty text still gets an offset, which keeps it distinct from
    // a mere prefix.
    if (t->nodes[node].valueOffset != kNone) continue;  // the first entry of a key counts
    t->nodes[node].valueOffset = static_cast<uint32_t>(t->values.size());
    t->nodes[node].valueLength = static_cast<uint32_t>(entry.second.size());
    for (char32_t c : entry.second) t->values.push_back(static_cast<uint32_t>(c));
    if (entry.first.size() > d.maxKeyLength) d.maxKeyLength = static_cast<uint32_t>(entry.first.size());
    ++d.keyCount;
  }
  d.firstEdge = static_cast<uint32_t>(t->edges.size());
  d.edgeSlots = tableSizeFor(children.size());
  t->edges.resize(t->edges.size() + d.edgeSlots, EdgeEntry{kNone, kNone, kNone});
  // Taken after the resize, which may move the array.
  EdgeEntry* table = t->edges.data() + d.firstEdge;
  for (const auto& kv : children) {
    // Linear probing with wraparound: with 16 slots, a taken slot 15 leads to slot 0. Slots are
    // relative to this dictionary's firstEdge, while the parent and child stored in them are
    // global node indices.
    uint32_t slot = edgeSlot(kv.first.first, kv.first.second, d.edgeSlots);
    while (table[slot].child != kNone) slot = (slot + 1) & (d.edgeSlots - 1);
    table[slot] = {kv.first.first, kv.first.second, kv.second};
  }
  t->dicts.push_back(d);
  return 0;
}

bool groupValid(const std::vector<int>& group, size_t dictCount) {
  if (group.empty()) return false;
  for (int d : group) {
    if (d < 0 || static_cast<size_t>(d) >= dictCount) return false;
  }
  return true;
}

}  // namespace

int writeScriptImage(const std::vector<DictSource>& dicts, const std::vector<ConfigSource>& configs,
                     std::string* image, std::string* error) {
  image->clear();
  Tables t;
  for (const DictSource& d : dicts) {
    if (addDict(d, &t, error) != 0) return -1;
  }
  std::vector<ConfigEntry> configEntries;
  std::vector<StageEntry> stages;
  std::vector<uint32_t> groupDicts;
  // Appends a group to the shared list and returns where it begins. Segmentation {0} with stages
  // {0, 1} and {2} gives the list 0, 0, 1, 2 and the stage entries (1, 2) and (3, 1).
  auto addGroup = [&](const std::vector<int>& group) {
    uint32_t first = static_cast<uint32_t>(groupDicts.size());
    for (int d : group) groupDicts.push_back(static_cast<uint32_t>(d));
    return first;
  };
  for (const ConfigSource& c : configs) {
    if (c.name.empty() || c.name.size() >= kNameBytes) {
      *error = "bad config name: " + c.name;
      return -1;
    }
    bool ok = groupValid(c.segmentation, dicts.size()) && !c.stages.empty() &&
              (c.overrides == -1 || (c.overrides >= 0 && static_cast<size_t>(c.overrides) < dicts.size()));
    for (const auto& stage : c.stages) ok = ok && groupValid(stage, dicts.size());
    if (!ok) {
      *error = "bad dictionary group in config " + c.name;
      return -1;
    }
    ConfigEntry e{};
    std::memcpy(e.name, c.name.data(), c.name.size());
    e.segmentationFirst = addGroup(c.segmentation);
    e.segmentationCount = static_cast<uint32_t>(c.segmentation.size());
    e.overrideDict = c.overrides == -1 ? kNone : static_cast<uint32_t>(c.overrides);
    e.firstStage = static_cast<uint32_t>(stages.size());
    e.stageCount = static_cast<uint32_t>(c.stages.size());
    for (const auto& stage : c.stages) {
      uint32_t first = addGroup(stage);
      stages.push_back({first, static_cast<uint32_t>(stage.size())});
    }
    configEntries.push_back(e);
  }

  Header h{};
  std::memcpy(h.magic, kMagic, sizeof(kMagic));
  h.version = kVersion;
  h.byteOrder = kByteOrderMarker;
  h.headerSize = sizeof(Header);
  uint64_t offset = sizeof(Header);
  // Sections are laid out in the order of these calls, which the body below must follow with
  // exactly entrySize bytes per entry. The running offset is 64-bit, so the narrowing casts do no
  // harm: a count too big for them also fails the size check.
  auto place = [&offset](uint64_t count, uint64_t entrySize, uint32_t* countField, uint32_t* offsetField) {
    *countField = static_cast<uint32_t>(count);
    *offsetField = static_cast<uint32_t>(offset);
    offset += count * entrySize;
  };
  place(configEntries.size(), sizeof(ConfigEntry), &h.configCount, &h.configOffset);
  place(stages.size(), sizeof(StageEntry), &h.stageCount, &h.stageOffset);
  place(groupDicts.size(), 4, &h.groupDictCount, &h.groupDictOffset);
  place(t.dicts.size(), sizeof(DictEntry), &h.dictCount, &h.dictOffset);
  place(t.nodes.size(), sizeof(NodeEntry), &h.nodeCount, &h.nodeOffset);
  place(t.edges.size(), sizeof(EdgeEntry), &h.edgeCount, &h.edgeOffset);
  place(t.values.size(), 4, &h.valueCount, &h.valueOffset);
  if (offset > 0xFFFFFFF0u) {
    *error = "tables too large for the format";
    return -1;
  }
  h.fileSize = static_cast<uint32_t>(offset);

  std::string body;
  body.reserve(offset);
  for (const ConfigEntry& e : configEntries) {
    body.append(e.name, kNameBytes);
    for (uint32_t v : {e.segmentationFirst, e.segmentationCount, e.overrideDict, e.firstStage, e.stageCount}) {
      put32(v, &body);
    }
  }
  for (const StageEntry& s : stages) {
    put32(s.firstDict, &body);
    put32(s.dictCount, &body);
  }
  for (uint32_t d : groupDicts) put32(d, &body);
  for (const DictEntry& d : t.dicts) {
    body.append(d.name, kNameBytes);
    for (uint32_t v : {d.root, d.firstEdge, d.edgeSlots, d.maxKeyLength, d.keyCount}) put32(v, &body);
  }
  for (const NodeEntry& n : t.nodes) {
    put32(n.valueOffset, &body);
    put32(n.valueLength, &body);
  }
  for (const EdgeEntry& e : t.edges) {
    put32(e.parent, &body);
    put32(e.codePoint, &body);
    put32(e.child, &body);
  }
  for (uint32_t v : t.values) put32(v, &body);
  // Covers the body alone, as the header holds the result.
  h.checksum = checksum(reinterpret_cast<const unsigned char*>(body.data()), body.size());

  image->append(h.magic, sizeof(h.magic));
  for (uint32_t v : {h.version, h.byteOrder, h.headerSize, h.fileSize, h.checksum, h.configCount, h.configOffset,
                     h.stageCount, h.stageOffset, h.groupDictCount, h.groupDictOffset, h.dictCount, h.dictOffset,
                     h.nodeCount, h.nodeOffset, h.edgeCount, h.edgeOffset, h.valueCount, h.valueOffset}) {
    put32(v, image);
  }
  image->append(body);
  return 0;
}

}  // namespace script
}  // namespace glossmere
