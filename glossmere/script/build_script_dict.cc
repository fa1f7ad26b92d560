// Builds script.bin, the simplified/traditional conversion tables, from the OpenCC
// configurations installed on the build machine: each configuration's JSON gives its
// segmentation dictionary and its chain of dictionary groups; each dictionary is exported to
// text with opencc_dict and read back; the place-name corrections of opencc_overrides.tsv become
// each configuration's override dictionary in the same pass.
//
// usage: glossmere_build_script --opencc-dir DIR --opencc-dict PROGRAM --export DIR
//                               [--overrides FILE] --out FILE CONFIG...
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "script/script_writer.h"
#include "tools/tool_files.h"
#include "utf.h"

namespace {

using glossmere::script::ConfigSource;
using glossmere::script::DictSource;

// --- a reader for the small JSON files of the configurations ----------------------------------

struct Json {
  // The kind decides which field holds the content: text for strings and for bare words and
  // numbers, items for arrays, members for objects. The others stay empty.
  enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
  // A string with its escapes resolved, or the spelling of a bare value: 1.50 stays "1.50", since
  // numbers are not converted.
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  // Anything but an object has no members, so asking an array or a string gives nullptr too and
  // callers can look up a name before testing the kind. With a repeated name the first one counts.
  // The pointer is into this value and lasts no longer than it does.
  const Json* member(const std::string& name) const {
    for (const auto& m : members) {
      if (m.first == name) return &m.second;
    }
    return nullptr;
  }
};

// Recursive descent over one text. Each method starts at i_ and on success leaves it just past
// what it took; after a false the position means nothing and the whole read is given up.
class JsonReader {
 public:
  explicit JsonReader(const std::string& s) : s_(s) {}

  bool read(Json* out) {
    if (!value(out, 0)) return false;
    skipBlanks();
    // Anything but blanks after the top-level value makes the read fail.
    return i_ == s_.size();
  }

 private:
  void skipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }

  bool string(std::string* out) {
    out->clear();
    if (i_ >= s_.size() || s_[i_] != '"') return false;
    ++i_;
    // Bytes are copied as they are: no byte of a multi-byte UTF-8 character equals a quote or a
    // backslash, so such characters pass through whole.
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c != '\\') {
        out->push_back(c);
        continue;
      }
      if (i_ >= s_.size()) return false;
      char e = s_[i_++];
      switch (e) {
        case 'n': out->push_back('\n'); break;
        case 't': out->push_back('\t'); break;
        case 'r': out->push_back('\r'); break;
        case 'b': out->push_back('\b'); break;
        case 'f': out->push_back('\f'); break;
        case 'u': {
          if (i_ + 4 > s_.size()) return false;
          glossmere::appendUtf8(static_cast<char32_t>(std::strtoul(s_.substr(i_, 4).c_str(), nullptr, 16)), out);
          i_ += 4;
          break;
        }
        // An escaped quote, backslash or slash stands for itself.
        default: out->push_back(e);
      }
    }
    // The loop ends at a closing quote or at the end of the text; the second means an unterminated
    // string.
    if (i_ >= s_.size()) return false;
    ++i_;
    return true;
  }

  bool value(Json* out, int depth) {
    // Bounds the recursion, and with it the stack: the root has depth 0, and a value at depth 33
    // fails the read.
    if (depth > 32) return false;
    skipBlanks();
    if (i_ >= s_.size()) return false;
    char c = s_[i_];
    if (c == '"') {
      out->kind = Json::kString;
      return string(&out->text);
    }
    if (c == '{' || c == '[') {
      const bool object = c == '{';
      out->kind = object ? Json::kObject : Json::kArray;
      ++i_;
      skipBlanks();
      // An empty container is settled here because the loop below demands an item each time round.
      // For the same reason a trailing comma, as in [1,], fails.
      if (i_ < s_.size() && s_[i_] == (object ? '}' : ']')) {
        ++i_;
        return true;
      }
      while (true) {
        skipBlanks();
        Json item;
        std::string name;
        if (object) {
          if (!string(&name)) return false;
          skipBlanks();
          if (i_ >= s_.size() || s_[i_] != ':') return false;
          ++i_;
        }
        if (!value(&item, depth + 1)) return false;
        if (object) {
          out->members.emplace_back(name, std::move(item));
        } else {
          out->items.push_back(std::move(item));
        }
        skipBlanks();
        if (i_ >= s_.size()) return false;
        if (s_[i_] == ',') {
          ++i_;
          continue;
        }
        if (s_[i_] != (object ? '}' : ']')) return false;
        ++i_;
        return true;
      }
    }
    // A bare value runs to the next comma, closing bracket or blank.
    size_t start = i_;
    while (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '}' && s_[i_] != ']' && s_[i_] != ' ' && s_[i_] != '\n' &&
           s_[i_] != '\r' && s_[i_] != '\t') {
      ++i_;
    }
    out->text = s_.substr(start, i_ - start);
    if (out->text == "true" || out->text == "false") {
      out->kind = Json::kBool;
    } else if (out->text == "null") {
      out->kind = Json::kNull;
    } else {
      out->kind = Json::kNumber;
    }
    // Empty when a delimiter stands where a value should, as in [,1].
    return !out->text.empty();
  }

  // Held by reference, so the text must outlive the reader.
  const std::string& s_;
  size_t i_ = 0;
};

// --- the build --------------------------------------------------------------------------------

struct Options {
  std::string openccDir;
  std::string openccDict = "opencc_dict";
  std::string exportDir;
  std::string overrides;
  std::string out;
  std::vector<std::string> configs;
};

class Builder {
 public:
  explicit Builder(const Options& o) : o_(o) {}

  // The order matters: reading the configurations fills dicts_, the overrides are appended behind,
  // and only then is the image made from both. Indices handed out earlier stay valid because
  // dicts_ only grows at its end.
  int run() {
    std::vector<ConfigSource> configs;
    for (const std::string& name : o_.configs) {
      ConfigSource c;
      c.name = name;
      if (readConfig(name, &c) != 0) return -1;
      configs.push_back(c);
    }
    if (!o_.overrides.empty() && addOverrides(&configs) != 0) return -1;
    std::string image, error;
    if (glossmere::script::writeScriptImage(dicts_, configs, &image, &error) != 0) {
      std::cerr << "glossmere_build_script: " << error << "\n";
      return -1;
    }
    return writeFile(image);
  }

 private:
  // Reads CONFIG.json into *c, exporting the dictionaries it names.
  int readConfig(const std::string& name, ConfigSource* c) {
    std::string path = o_.openccDir + "/" + name + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot read " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Json root;
    if (!JsonReader(text).read(&root) || root.kind != Json::kObject) return fail("not a JSON object: " + path);
    const Json* seg = root.member("segmentation");
    const Json* chain = root.member("conversion_chain");
    if (seg == nullptr || chain == nullptr || chain->kind != Json::kArray || chain->items.empty()) {
      return fail(path + ": no segmentation or conversion chain");
    }
    // Maximum forward matching is the only segmentation the configurations use.
    const Json* type = seg->member("type");
    if (type == nullptr || type->text != "mmseg") return fail(path + ": segmentation other than mmseg");
    const Json* segDict = seg->member("dict");
    // Segmentation and stages go through the same addGroup, so a dictionary used by both has one
    // index in both groups.
    if (segDict == nullptr || addGroup(*segDict, &c->segmentation) != 0) return fail(path + ": bad segmentation");
    // Stages keep the order of the chain, since each one converts what the one before it wrote.
    for (const Json& stage : chain->items) {
      const Json* dict = stage.member("dict");
      std::vector<int> group;
      if (dict == nullptr || addGroup(*dict, &group) != 0) return fail(path + ": bad conversion stage");
      c->stages.push_back(group);
    }
    return 0;
  }

  // Appends the dictionaries of `dict` to *group. A group inside a group matches with the first
  // of its dictionaries that has a key, as the outer one does, so it is flattened.
  int addGroup(const Json& dict, std::vector<int>* group) {
    const Json* type = dict.member("type");
    if (type == nullptr) return -1;
    if (type->text == "group") {
      const Json* dicts = dict.member("dicts");
      if (dicts == nullptr || dicts->kind != Json::kArray || dicts->items.empty()) return -1;
      // Nested groups add to the same list in reading order: a group of A and a group of B and C
      // gives A, B, C. After a failure the list may be half filled, but run() then gives up the
      // build.
      for (const Json& d : dicts->items) {
        if (addGroup(d, group) != 0) return -1;
      }
      return 0;
    }
    const Json* file = dict.member("file");
    if (file == nullptr || file->kind != Json::kString) return -1;
    int index = dictionary(type->text, file->text);
    if (index < 0) return -1;
    group->push_back(index);
    return 0;
  }

  // The index of the dictionary in `file`, exported and read on first use; -1 on failure.
  int dictionary(const std::string& type, const std::string& file) {
    // Keyed by file name alone, so a dictionary named by several configurations is exported once
    // and shared.
    auto it = index_.find(file);
    if (it != index_.end()) return it->second;
    // "Name.ocd2" gives "Name"; without a dot, rfind returns npos and the whole name is kept.
    std::string stem = file.substr(0, file.rfind('.'));
    std::string textPath;
    if (type == "ocd2") {
      textPath = o_.exportDir + "/" + stem + ".txt";
      // Each path is quoted because the command goes through the shell. Standard output is
      // dropped, while the tool's error messages still reach the terminal.
      std::string command = quote(o_.openccDict) + " -i " + quote(o_.openccDir + "/" + file) + " -o " +
                            quote(textPath) + " -f ocd2 -t text >/dev/null";
      if (std::system(command.c_str()) != 0) {
        fail("export failed: " + command);
        return -1;
      }
    } else if (type == "text") {
      textPath = o_.openccDir + "/" + file;
    } else {
      fail("dictionary type " + type + " of " + file);
      return -1;
    }
    DictSource d;
    d.name = stem;
    if (readTextDict(textPath, &d) != 0) return -1;
    // The index is the size before the append. It is recorded only after a successful read, so
    // index_ never names a dictionary that is not in dicts_.
    index_[file] = static_cast<int>(dicts_.size());
    dicts_.push_back(std::move(d));
    return index_[file];
  }

  // Reads "key TAB value [value ...]" lines; a key converts to its first value.
  int readTextDict(const std::string& path, DictSource* d) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot read " + path);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
      ++lineNumber;
      // Done before the test for an empty line, so that a blank line ending in CR LF is skipped
      // and the CR never ends up in a value.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      size_t tab = line.find('\t');
      // A tab in first place would mean an empty key, which is refused like a missing tab.
      if (tab == std::string::npos || tab == 0) return fail(path + ":" + std::to_string(lineNumber) + ": no key and value");
      std::string value = line.substr(tab + 1);
      // For "key TAB a b" the value is cut to "a".
      size_t space = value.find(' ');
      if (space != std::string::npos) value.resize(space);
      d->entries.emplace_back(glossmere::utf8ToU32(line.substr(0, tab)), glossmere::utf8ToU32(value));
    }
    return 0;
  }

  // One override dictionary per configuration that has corrections: from -> to, in file order
  // (the first entry of a span counts).
  int addOverrides(std::vector<ConfigSource>* configs) {
    std::vector<std::vector<std::string>> rows;
    if (glossmere::readTsvFile(o_.overrides, &rows) != 0) return fail("cannot read " + o_.overrides);
    for (ConfigSource& c : *configs) {
      DictSource d;
      d.name = "overrides:" + c.name;
      for (const auto& r : rows) {
        // The columns are configuration, from and to. Shorter rows, rows with an empty from and
        // rows for other configurations are passed over without a message.
        if (r.size() >= 3 && r[0] == c.name && !r[1].empty()) {
          d.entries.emplace_back(glossmere::utf8ToU32(r[1]), glossmere::utf8ToU32(r[2]));
        }
      }
      // Leaves c.overrides as it was and adds no empty dictionary.
      if (d.entries.empty()) continue;
      c.overrides = static_cast<int>(dicts_.size());
      std::cout << "glossmere_build_script: " << d.entries.size() << " corrections for " << c.name << "\n";
      dicts_.push_back(std::move(d));
    }
    return 0;
  }

  // Writes beside the target and renames at the end, so a failed write leaves an existing output
  // file as it was.
  int writeFile(const std::string& image) {
    std::string temp = o_.out + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) return fail("cannot write " + temp);
    bool ok = std::fwrite(image.data(), 1, image.size(), f) == image.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may reach the disk only now.
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), o_.out.c_str()) != 0) {
      std::remove(temp.c_str());
      return fail("cannot write " + o_.out);
    }
    size_t keys = 0;
    for (const DictSource& d : dicts_) keys += d.entries.size();
    std::cout << "glossmere_build_script: " << o_.out << ": " << o_.configs.size() << " configs, " << dicts_.size()
              << " dictionaries, " << keys << " keys, " << image.size() << " bytes\n";
    return 0;
  }

  // Single quotes stop the shell from interpreting anything inside. A single quote itself closes
  // the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  static std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
      if (c == '\'') {
        q += "'\\''";
      } else {
        q.push_back(c);
      }
    }
    return q + "'";
  }

  // Returns -1 so that a caller can report and return in one statement. Callers may add their own
  // message, so one bad dictionary can print several lines, the innermost first.
  static int fail(const std::string& message) {
    std::cerr << "glossmere_build_script: " << message << "\n";
    return -1;
  }

  // A reference: the options must outlive the builder, as they do in main.
  const Options& o_;
  // The position is the index that groups and overrides store, so entries must not be reordered or
  // removed.
  std::vector<DictSource> dicts_;
  std::map<std::string, int> index_;  // file name -> index in dicts_
};

int parseArgs(int argc, char** argv, Options* o) {
  for (int k = 1; k < argc; ++k) {
    std::string a = argv[k];
    if (a.rfind("--", 0) == 0) {
      if (k + 1 >= argc) return -1;
      // An option takes the next argument whatever it looks like; a repeated option keeps its last
      // value.
      std::string v = argv[++k];
      if (a == "--opencc-dir") o->openccDir = v;
      else if (a == "--opencc-dict") o->openccDict = v;
      else if (a == "--export") o->exportDir = v;
      else if (a == "--overrides") o->overrides = v;
      else if (a == "--out") o->out = v;
      else return -1;
    } else {
      o->configs.push_back(a);
    }
  }
  // The overrides file may be left out, and the program name has a default.
  return o->openccDir.empty() || o->exportDir.empty() || o->out.empty() || o->configs.empty() ? -1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (parseArgs(argc, argv, &o) != 0) {
    std::cerr << "usage: glossmere_build_script --opencc-dir DIR --opencc-dict PROGRAM --export DIR "
                 "[--overrides FILE] --out FILE CONFIG...\n";
    return 2;
  }
  // Exit status 1 is a failed build, 2 a bad command line.
  return Builder(o).run() == 0 ? 0 : 1;
}
