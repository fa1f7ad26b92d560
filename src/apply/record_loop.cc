#include "apply/record_loop.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

#include "apply/special_cases.h"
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

bool isEnglishMode(int mode) {
  return mode == kModeEng || mode == kModeCE || mode == kModeEngN || mode == kModeCEN;
}

// The modes whose fallback result is logged as a "C" line.
bool isCLineMode(int mode) { return isEnglishMode(mode) || mode == kModeAddr || mode == kModeAddrN; }

void removeTrailingSpaces(std::string* text) {
  std::size_t end = text->size();
  while (end > 0 && (*text)[end - 1] == ' ') --end;
  text->resize(end);
}

void removeAllSpaces(std::string* text) {
  std::string out;
  out.reserve(text->size());
  for (char c : *text) {
    if (c != ' ') out += c;
  }
  text->swap(out);
}

// Collects the change lines of one rule application and hands them to the report in large
// pieces: the report writes each piece with one system call, where a call per line made the
// writes a visible part of a run. While the buffer lives it is the thread's table write
// barrier: before the main table's held-back records go to the file, the lines logged so far
// go to the report, so no record changes on disk before its line is in the report. Every line
// reaches the report, in order, by the time the buffer is destroyed.
class LineBuffer {
 public:
  explicit LineBuffer(ChangeReport* report) : report_(report), barrier_(&LineBuffer::flushBarrier, this) {}
  ~LineBuffer() { flush(); }
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;

  // The buffer the next line is appended to; call done() after appending it.
  std::string* buffer() { return &pending_; }
  void done() {
    if (pending_.size() >= kFlushBytes) flush();
  }

  void flush() {
    if (pending_.empty()) return;
    // A report that cannot be written is told to the host after the run; the lines are lost.
    report_->append(pending_);
    pending_.clear();
  }

 private:
  static void flushBarrier(void* self) { static_cast<LineBuffer*>(self)->flush(); }

  // Large enough to make the system calls rare, small enough that a worker's memory stays flat
  // whatever the size of its tables.
  static constexpr std::size_t kFlushBytes = 64 * 1024;

  ChangeReport* report_;
  std::string pending_;
  platform::WriteBarrierScope barrier_;
};

// The values of one record and everything a step needs to write and log.
class RecordContext {
 public:
  RecordContext(TranslateRule* rule, BoundTables* tables, const std::string& unitName,
                const ConverterSlot& converter, LineBuffer* lines)
      : rule_(rule), tables_(tables), unitName_(unitName), converter_(converter), lines_(lines) {}

  // Reads the bound values of record `j`; unbound values keep what they held.
  void readRecord(int j) {
    record_ = j;
    if (tables_->source.isReadable()) {
      sourceValue_ = tables_->source.table->readString(j, tables_->source.fieldIndex);
    }
    if (tables_->kind.isReadable()) {
      kindValue_ = tables_->kind.table->readString(j, tables_->kind.fieldIndex);
    }
    if (tables_->selector.isReadable()) {
      selectorValue_ = tables_->selector.table->readString(j, tables_->selector.fieldIndex);
    }
    if (tables_->area.isReadable()) {
      areaFlag_ = tables_->area.table->readInteger(j, tables_->area.fieldIndex);
    }
    if (areaFlag_ != areaTextFlag_ || areaText_.empty()) {
      // Tables hold long runs of one area flag; its text is made once per change.
      char buffer[16];
      const char* end = std::to_chars(buffer, buffer + sizeof buffer, areaFlag_).ptr;
      areaText_.assign(buffer, static_cast<std::size_t>(end - buffer));
      areaTextFlag_ = areaFlag_;
    }
    removeTrailingSpaces(&sourceValue_);
  }

  bool hasSource() const { return !sourceValue_.empty(); }

  void runWidthStep(const TranslateStep& step);
  void runNameStep(TranslateStep* step);

 private:
  void write(const TranslateStep& step, const std::string& text) {
    tables_->mainTable.writeString(record_, step.targetFieldIndex, text);
  }

  void line(const TranslateStep& step, const char* description, const std::string& output) {
    appendChangeLine(lines_->buffer(), areaText_, unitName_, rule_->tableName, step.targetField,
                     record_, description, output, sourceValue_);
    lines_->done();
  }

  void normalize(const std::string& keyword, std::string* value) {
    normalizeEnglish(rule_->tableName, keyword, value);
  }

  TranslateRule* rule_;
  BoundTables* tables_;
  const std::string& unitName_;
  const ConverterSlot& converter_;
  LineBuffer* lines_;

  int record_ = 0;
  std::string sourceValue_;
  std::string kindValue_;
  std::string selectorValue_;
  int areaFlag_ = -1;
  std::string areaText_;
  int areaTextFlag_ = -1;  // the flag areaText_ shows
};

void RecordContext::runWidthStep(const TranslateStep& step) {
  // Each step starts from nothing, so a mode that gives no output can never write a value
  // left by another step or record.
  std::string output;
  bool produced = false;
  convertByMode(step, sourceValue_, "", "", &output, converter_, -1, &produced);
  if (!produced) return;
  if (output.empty()) {
    line(step, texts::kLineWidth, texts::kLineEmptyOutput);
    write(step, "");
  } else if (output != sourceValue_) {
    line(step, texts::kLineWidth, output);
    write(step, output);
  }
}

void RecordContext::runNameStep(TranslateStep* step) {
  // The target is read per step, so a step sees what an earlier step wrote into this record.
  std::string targetValue = tables_->mainTable.readString(record_, step->targetFieldIndex);
  const std::string priorTarget = targetValue;
  const std::string keyword = step->keywordName();

  // A romanisation appended to a name is dropped when the converter can romanise only a small
  // part of it (a name mostly of letters, digits or rare characters).
  if (step->writeMode == kWriteModeAppend &&
      (containsText(keyword, "TR_PY") || containsText(keyword, "TR_CTN"))) {
    std::string romanised;
    convertForRatioTest(*step, sourceValue_, &romanised, converter_);
    removeAllSpaces(&romanised);
    if (lengthRatioTest(sourceValue_, romanised)) {
      write(*step, "");
      return;
    }
  }

  if (!targetValue.empty() && step->skipReaTar != 0) {
    // A target that already holds a value is tidied and replaced only by a dictionary result.
    std::string tidied = targetValue;
    stripAddressBrackets(&tidied, keyword, step->writeMode);
    normalize(keyword, &tidied);
    if (tidied != targetValue) write(*step, tidied);

    const int status = convertValue(*step, sourceValue_, kindValue_, "", &targetValue, converter_,
                                    areaFlag_);
    if (status == kStatusDictionary) {
      normalize(keyword, &targetValue);
      stripAddressBrackets(&targetValue, keyword, step->writeMode);
      line(*step, texts::kLineExistingReplaced, targetValue);
      write(*step, targetValue);
    } else if (isEnglishMode(step->modeCode)) {
      line(*step, texts::kLineExistingKept, priorTarget);
    }
    return;
  }

  const int status = convertValue(*step, sourceValue_, kindValue_, selectorValue_, &targetValue,
                                  converter_, areaFlag_);
  if (status == kStatusDictionary || status == kStatusTranslated) {
    normalize(keyword, &targetValue);
    line(*step, status == kStatusDictionary ? texts::kLineDictionary : texts::kLineTranslated,
         targetValue);
    write(*step, targetValue);
    return;
  }

  poiKindName(step->targetField, kindValue_, &targetValue);
  applySouthChinaSea(sourceValue_, keyword, &targetValue);
  if (isCLineMode(step->modeCode)) {
    line(*step, texts::kLineOther, targetValue);
    normalize(keyword, &targetValue);
    write(*step, targetValue);
  } else if (step->modeCode == kModeComp) {
    // Converting to simplified first gives the traditional conversion one normal form to
    // start from, whatever mix of forms the source holds.
    step->modeCode = kModeSimp;
    convertValue(*step, sourceValue_, kindValue_, "", &targetValue, converter_, areaFlag_);
    step->modeCode = kModeComp;
    const std::string simplified = targetValue;
    convertValue(*step, simplified, kindValue_, "", &targetValue, converter_, areaFlag_);
    if (targetValue != sourceValue_) line(*step, texts::kLineSimpToTrad, targetValue);
    write(*step, targetValue);
  } else if (step->modeCode == kModeSimp) {
    if (targetValue != sourceValue_) line(*step, texts::kLineTradToSimp, targetValue);
    write(*step, targetValue);
  } else {
    normalize(keyword, &targetValue);
    write(*step, targetValue);
  }
}

}  // namespace

void runRecordLoop(TranslateRule* rule, BoundTables* tables, const std::string& unitName,
                   const ConverterSlot& converter, const std::string& conversionKind,
                   ChangeReport* report) {
  const StepKind kind = stepKindOf(conversionKind);
  LineBuffer lines(report);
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
        for (const TranslateStep& step : rule->steps) context.runWidthStep(step);
        break;
      case StepKind::kName:
        for (TranslateStep& step : rule->steps) context.runNameStep(&step);
        break;
      case StepKind::kNone:
        break;
    }
  }
}

}  // namespace tessaline
