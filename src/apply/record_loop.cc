#include "apply/record_loop.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "apply/area_text.h"
#include "apply/line_buffer.h"
#include "apply/special_cases.h"
#include "apply/width_loop.h"
#include "convert/dispatcher.h"
#include "convert/english.h"
#include "platform/platform.h"
#include "rules/keywords.h"
#include "text/gbk_text.h"
#include "texts.h"

namespace tessaline {

namespace {

enum class StepKind { kNone, kWidth, kName };

StepKind stepKindOf(const std::string& conversionKind) {
  if (conversionKind == texts::kKindWidth) return StepKind::kWidth;
  if (conversionKind == texts::kKindBilingual || conversionKind == texts::kKindSimpTrad) {
    return StepKind::kName;
  }
  return StepKind::kNone;
}

void removeTrailingSpaces(std::string* text) {
  std::size_t end = text->size();
  while (end > 0 && (*text)[end - 1] == ' ') --end;
  text->resize(end);
}

// The values of one record and everything a step needs to write and log.
class RecordContext {
 public:
  RecordContext(const TranslateRule& rule, BoundTables* tables, const std::string& unitName,
                const ConverterSlot& converter, LineBuffer* lines)
      : rule_(rule), tables_(tables), unitName_(unitName), converter_(converter), lines_(lines) {}

  // Reads the bound values of record `j`; unbound values keep what they held.
  void readRecord(int j) {
    record_ = j;
    if (tables_->source.isReadable()) {
      values_.source = tables_->source.table->readString(j, tables_->source.fieldIndex);
    }
    if (tables_->kind.isReadable()) {
      values_.kind = tables_->kind.table->readString(j, tables_->kind.fieldIndex);
    }
    if (tables_->selector.isReadable()) {
      values_.selector = tables_->selector.table->readString(j, tables_->selector.fieldIndex);
    }
    if (tables_->area.isReadable()) {
      values_.areaFlag = tables_->area.table->readInteger(j, tables_->area.fieldIndex);
    }
    areaText_.show(values_.areaFlag);
    removeTrailingSpaces(&values_.source);
    // Width steps see the source alone; a filled target and the passes of TR_COMP are
    // converted without the selector.
    sourceOnly_.source = values_.source;
    withoutSelector_.source = values_.source;
    withoutSelector_.kind = values_.kind;
    withoutSelector_.areaFlag = values_.areaFlag;
  }

  bool hasSource() const { return !values_.source.empty(); }

  void runWidthStep(const TranslateStep& step);
  void runNameStep(const TranslateStep& step);

 private:
  void write(const TranslateStep& step, const std::string& text) {
    tables_->mainTable.writeString(record_, step.targetFieldIndex, text);
  }

  void line(const TranslateStep& step, const char* description, const std::string& output) {
    appendChangeLine(lines_->buffer(), areaText_.text(), unitName_, rule_.tableName, step.targetField,
                     record_, description, output, values_.source);
    lines_->done();
  }

  void normalize(const TranslateStep& step, std::string* value) {
    normalizeEnglish(rule_.tableName, step.modeCode, value);
  }

  const TranslateRule& rule_;
  BoundTables* tables_;
  const std::string& unitName_;
  const ConverterSlot& converter_;
  LineBuffer* lines_;

  int record_ = 0;
  BoundValues values_;
  BoundValues sourceOnly_;
  BoundValues withoutSelector_;
  AreaText areaText_;
};

void RecordContext::runWidthStep(const TranslateStep& step) {
  // Each step starts from nothing, so a mode that gives no output can never write a value
  // left by another step or record.
  std::string output;
  bool produced = false;
  convertByMode(step, step.modeCode, sourceOnly_, converter_, &output, &produced);
  if (!produced) return;
  if (output.empty()) {
    line(step, texts::kLineWidth, texts::kLineEmptyOutput);
    write(step, "");
  } else if (output != values_.source) {
    line(step, texts::kLineWidth, output);
    write(step, output);
  }
}

void RecordContext::runNameStep(const TranslateStep& step) {
  const std::string& source = values_.source;
  const ModeInfo& mode = modeInfo(step.modeCode);
  // The target is read per step, so a step sees what an earlier step wrote into this record.
  std::string targetValue = tables_->mainTable.readString(record_, step.targetFieldIndex);
  const std::string priorTarget = targetValue;

  // A romanisation appended to a name is dropped when the converter can romanise only a small
  // part of it (a name mostly of letters, digits or rare characters).
  if (step.writeMode == kWriteModeAppend && mode.has(kTraitRomanisation)) {
    std::string romanised;
    convertForRatioTest(source, converter_, &romanised);
    removeSpaces(&romanised);
    if (lengthRatioTest(source, romanised)) {
      write(step, "");
      return;
    }
  }

  if (!targetValue.empty() && step.skipReaTar != 0) {
    // A target that already holds a value is tidied and replaced only by a dictionary result.
    std::string tidied = targetValue;
    stripAddressBrackets(&tidied, step.modeCode, step.writeMode);
    normalize(step, &tidied);
    if (tidied != targetValue) write(step, tidied);

    const int status =
        convertValue(step, step.modeCode, withoutSelector_, converter_, &targetValue);
    if (status == kStatusDictionary) {
      normalize(step, &targetValue);
      stripAddressBrackets(&targetValue, step.modeCode, step.writeMode);
      line(step, texts::kLineExistingReplaced, targetValue);
      write(step, targetValue);
    } else if (mode.has(kTraitEnglish)) {
      line(step, texts::kLineExistingKept, priorTarget);
    }
    return;
  }

  const int status = convertValue(step, step.modeCode, values_, converter_, &targetValue);
  if (status == kStatusDictionary || status == kStatusTranslated) {
    normalize(step, &targetValue);
    line(step, status == kStatusDictionary ? texts::kLineDictionary : texts::kLineTranslated,
         targetValue);
    write(step, targetValue);
    return;
  }

  poiKindName(step.targetField, values_.kind, &targetValue);
  applySouthChinaSea(source, step.modeCode, &targetValue);
  if (mode.has(kTraitCLine)) {
    line(step, texts::kLineOther, targetValue);
    normalize(step, &targetValue);
    write(step, targetValue);
  } else if (step.modeCode == kModeComp) {
    // Converting to simplified first gives the traditional conversion one normal form to
    // start from, whatever mix of forms the source holds.
    convertValue(step, kModeSimp, withoutSelector_, converter_, &targetValue);
    BoundValues simplified = withoutSelector_;
    simplified.source = targetValue;
    convertValue(step, kModeComp, simplified, converter_, &targetValue);
    if (targetValue != source) line(step, texts::kLineSimpToTrad, targetValue);
    write(step, targetValue);
  } else if (step.modeCode == kModeSimp) {
    if (targetValue != source) line(step, texts::kLineTradToSimp, targetValue);
    write(step, targetValue);
  } else {
    normalize(step, &targetValue);
    write(step, targetValue);
  }
}

}  // namespace

void runRecordLoop(const TranslateRule& rule, BoundTables* tables, const std::string& unitName,
                   const ConverterSlot& converter, const std::string& conversionKind,
                   ChangeReport* report) {
  const StepKind kind = stepKindOf(conversionKind);
  LineBuffer lines(report);
  if (kind == StepKind::kWidth && runWidthLoop(rule, tables, unitName, converter, &lines)) return;
  RecordContext context(rule, tables, unitName, converter, &lines);
  // Records past the end of the file cannot be read, and a header may claim billions of them.
  const int count = std::min(tables->mainCount, tables->mainTable.readableRecordCount());
  for (int j = 0; j < count; ++j) {
    // A table whose writes fail takes no more: its later records would only gather change
    // lines for values that never reach it.
    if (tables->mainTable.writeFailed()) break;
    context.readRecord(j);
    if (!context.hasSource()) continue;
    switch (kind) {
      case StepKind::kWidth:
        for (const TranslateStep& step : rule.steps) context.runWidthStep(step);
        break;
      case StepKind::kName:
        for (const TranslateStep& step : rule.steps) context.runNameStep(step);
        break;
      case StepKind::kNone:
        break;
    }
  }
}

}  // namespace tessaline
