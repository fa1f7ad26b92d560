#include "apply/width_loop.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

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

  // The values of the record at hand, each buffer kept for its storage.
  std::string value;
  std::string output;
  BoundValues converted;  // for a step that is no local transform
  int areaFlag = -1;      // an unbound area keeps this
  std::string areaText;
  int areaTextFlag = 0;
  bool areaTextSet = false;

  // Records past the end of the file cannot be read, and a header may claim billions of them.
  const int count = std::min(tables->mainCount, main.readableRecordCount());
  for (int j = 0; j < count; ++j) {
    // A table whose writes fail takes no more: its later records would only gather change
    // lines for values that never reach it.
    if (main.writeFailed()) break;
    // The source is copied out: a step may write the field it was read from, or move the
    // window it lies in.
    if (source.table != nullptr) {
      const char* record = source.table->recordBytes(j);
      if (record != nullptr) {
        TableHandle::fieldText(record, source.span, &value);
      } else {
        value.clear();
      }
    }
    if (area.table != nullptr) {
      const char* record = area.table->recordBytes(j);
      areaFlag = record != nullptr ? TableHandle::fieldInteger(record, area.span) : 0;
    }
    if (!areaTextSet || areaFlag != areaTextFlag) {
      // Tables hold long runs of one area flag; its text is made once per change.
      char buffer[16];
      const char* end = std::to_chars(buffer, buffer + sizeof buffer, areaFlag).ptr;
      areaText.assign(buffer, static_cast<std::size_t>(end - buffer));
      areaTextFlag = areaFlag;
      areaTextSet = true;
      for (WidthTarget& target : targets) {
        makeChangeLinePrefix(&target.linePrefix, areaText, unitName, rule.tableName,
                             target.step->targetField);
      }
    }
    if (value.empty()) continue;

    for (const WidthTarget& target : targets) {
      int status = 0;
      // Each step starts from nothing, so a mode that gives no output can never write a value
      // left by another step or record.
      if (!transformLocally(target.mode, value, &output, &status)) {
        converted.source = value;
        output.clear();
        bool produced = false;
        convertByMode(*target.step, target.step->modeCode, converted, converter, &output, &produced);
        if (!produced) continue;
      }
      if (output.empty()) {
        appendChangeLine(lines->buffer(), target.linePrefix, j, texts::kLineWidth,
                         texts::kLineEmptyOutput, value);
        lines->done();
        main.writeField(j, target.span, output);
      } else if (output != value) {
        appendChangeLine(lines->buffer(), target.linePrefix, j, texts::kLineWidth, output, value);
        lines->done();
        main.writeField(j, target.span, output);
      }
    }
  }
  return true;
}

}  // namespace tessaline
