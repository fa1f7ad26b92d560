#include "apply/width_loop.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "apply/area_text.h"
#include "convert/dispatcher.h"
#include "report/change_report.h"
#include "texts.h"

namespace tessaline {

namespace {

// A value read in the records' bytes: where, and from which table. Unbound: no table.
struct FieldReader {
  TableHandle* table = nullptr;
  FieldSpan span;
};

// Sets up `reader` for `binding`. False when the binding is readable but its field cannot be
// reached in the records' bytes.
bool prepare(const ValueBinding& binding, FieldReader* reader) {
  if (!binding.isReadable()) return true;
  reader->table = binding.table;
  return binding.table->fieldSpan(binding.fieldIndex, &reader->span);
}

struct WidthTarget {
  const TranslateStep* step;
  FieldSpan span;
  std::int32_t mode;  // the mode the step runs: a width step sees no selector and no area
  std::string linePrefix;  // the first four columns of its change lines, for the area at hand
};

// The decimal text of a record index, moved on by one per record: a width run writes a line
// for almost every record.
class RecordNumber {
 public:
  std::string_view text() const {
    return std::string_view(digits_ + first_, sizeof digits_ - first_);
  }
  void next() {
    std::size_t i = sizeof digits_;
    while (i > first_ && digits_[i - 1] == '9') digits_[--i] = '0';
    if (i == first_) {
      digits_[--first_] = '1';
    } else {
      ++digits_[i - 1];
    }
  }

 private:
  char digits_[12] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
  std::size_t first_ = sizeof digits_ - 1;  // the text is digits_[first_..]
};

constexpr std::string_view kWidthCode(texts::kLineWidth);

bool overlaps(const FieldSpan& a, const FieldSpan& b) {
  return a.offset < b.offset + b.width && b.offset < a.offset + a.width;
}

}  // namespace

bool runWidthLoop(const TranslateRule& rule, BoundTables* tables, const std::string& unitName,
                  const ConverterSlot& converter, LineBuffer* lines) {
  TableHandle& main = tables->mainTable;
  FieldReader source;
  FieldReader area;
  if (!prepare(tables->source, &source) || !prepare(tables->area, &area)) return false;
  std::vector<WidthTarget> targets;
  for (const TranslateStep& step : rule.steps) {
    WidthTarget target{&step, FieldSpan(), effectiveMode(step.modeCode, step.writeMode, "", -1),
                       std::string()};
    if (!main.fieldSpan(step.targetFieldIndex, &target.span)) return false;
    targets.push_back(target);
  }

  // The source is read in place when no step writes where it lies; otherwise it is copied
  // out, as is the last record's (its end-of-file mark may move the window it lies in).
  bool sourceInPlace = source.table != &main;
  if (!sourceInPlace) {
    sourceInPlace = true;
    for (const WidthTarget& target : targets) {
      if (overlaps(target.span, source.span)) sourceInPlace = false;
    }
  }
  const int lastRecord = main.recordCount() - 1;

  // The values of the record at hand, each buffer kept for its storage.
  std::string_view value;
  std::string copied;
  std::string output;
  BoundValues converted;  // for a step that is no local transform
  int areaFlag = -1;      // an unbound area keeps this
  AreaText areaText;

  // Records past the end of the file cannot be read, and a header may claim billions of them.
  const int count = std::min(tables->mainCount, main.readableRecordCount());
  RecordNumber number;
  for (int j = 0; j < count; ++j, number.next()) {
    // A table whose writes fail takes no more: its later records would only gather change
    // lines for values that never reach it.
    if (main.writeFailed()) break;
    if (source.table != nullptr) {
      const char* record = source.table->recordBytes(j);
      value = record != nullptr ? TableHandle::fieldView(record, source.span) : std::string_view();
      if (!sourceInPlace || j == lastRecord) {
        copied.assign(value.data(), value.size());
        value = copied;
      }
    }
    if (area.table != nullptr) {
      const char* record = area.table->recordBytes(j);
      areaFlag = record != nullptr ? TableHandle::fieldInteger(record, area.span) : 0;
    }
    if (areaText.show(areaFlag)) {
      for (WidthTarget& target : targets) {
        makeChangeLinePrefix(&target.linePrefix, areaText.text(), unitName, rule.tableName,
                             target.step->targetField);
      }
    }
    if (value.empty()) continue;

    for (const WidthTarget& target : targets) {
      int status = 0;
      // Each step starts from nothing, so a mode that gives no output can never write a value
      // left by another step or record.
      if (!transformLocally(target.mode, value.data(), value.size(), &output, &status)) {
        converted.source.assign(value.data(), value.size());
        output.clear();
        bool produced = false;
        convertByMode(*target.step, target.step->modeCode, converted, converter, &output, &produced);
        if (!produced) continue;
      }
      if (!output.empty() && std::string_view(output) == value) continue;
      // An emptied field is logged with the empty-output text in place of its value.
      const std::string_view shown =
          output.empty() ? std::string_view(texts::kLineEmptyOutput) : std::string_view(output);
      appendChangeLine(lines->buffer(), target.linePrefix, number.text(), kWidthCode, shown, value);
      lines->done();
      main.writeField(j, target.span, output);
    }
  }
  return true;
}

}  // namespace tessaline
