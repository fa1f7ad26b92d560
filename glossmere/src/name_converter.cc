#include "name_converter.h"

#include <cstring>

#include "kind_text.h"
#include "name_text.h"

namespace glossmere {

NameConverter::NameConverter(std::shared_ptr<const SharedData> data) : data_(std::move(data)) {}

// The steps of a record convert one name several times (pinyin, English, jyutping): the same
// source as the last call keeps its decoded text, script form, segmentation and Cantonese readings.
void NameConverter::prepare(const char* source) {
  const size_t length = std::strlen(source);
  if (!analysed_ || lastSource_.compare(0, std::string::npos, source, length) != 0) {
    analysed_ = false;
    data_->gbk->decode(source, length, &source_);
    text_ = source_;
    for (char32_t& c : text_) {
      if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + 0x21;  // full-width ASCII
      if (c == 0x3000) c = ' ';
    }
    scriptSource_.clear();
    placeMemo_.forget();
    textSimplified_ = false;
    segmented_ = false;
    jyutpingKnown_ = false;
    lastSource_.assign(source, length);
    analysed_ = true;
  }
  pinyin_.assign(text_.size(), nullptr);
  jyutpingRead_ = false;
  pinyinRead_ = false;
}

// A traditional name is read as its simplified form, so that it gives the same pinyin and English
// (深圳灣公園 as 深圳湾公园): the generic terms, direction words, ordinals and fixed readings are
// keyed on simplified forms. The conversion keeps one character per character (a phrase that
// would change the length is converted character by character), so that characters without a
// reading are still passed on from the source; scriptSource_ keeps the name as written for the
// Cantonese readings and the established forms that exist only in traditional.
void NameConverter::normaliseScript() {
  if (textSimplified_) return;
  if (!data_->hasTraditional(text_)) {
    textSimplified_ = true;
    return;
  }
  // Character by character where every character has one simplified form; OpenCC's phrases
  // where a character's form depends on its neighbours (後 and 乾 are also simplified characters)
  // or a place-name correction may apply.
  std::u32string simplified;
  if (!data_->needsPhrases(text_) || !data_->script.convert("t2s", text_, data_->glossary, &simplified) ||
      simplified.size() != text_.size()) {
    simplified = text_;
    for (char32_t& c : simplified) {
      auto it = data_->simplifiedChar.find(c);
      if (it != data_->simplifiedChar.end()) c = it->second;
    }
  }
  scriptSource_ = text_;
  text_ = simplified;
  placeMemo_.forget();
  segmented_ = false;
  textSimplified_ = true;
}

// Segmentation reads the name as written: a simplified text of an earlier call goes back.
void NameConverter::restoreScript() {
  textSimplified_ = false;
  if (scriptSource_.empty()) return;
  text_ = scriptSource_;
  scriptSource_.clear();
  placeMemo_.forget();
  segmented_ = false;
}

void NameConverter::readPinyin() {
  const Lexicon& lex = *data_->lexicon;
  if (!segmented_) segmentText();
  for (size_t k = 0; k < text_.size(); ++k) {
    pinyin_[k] = syllableIds_[k] == kNoSyllable ? nullptr : lex.syllable(syllableIds_[k]);
  }
  pinyinRead_ = true;
}

void NameConverter::segmentText() {
  syllableIds_.clear();
  wordStarts_.clear();
  const Lexicon& lex = *data_->lexicon;
  // The jyutping steps of a record follow its pinyin: their first reads go out now, beside the
  // segmentation's, and the next ones once the segmentation is done, so that they are in the
  // cache when the readings are chosen.
  const CantoneseReadings* cantonese = jyutpingKnown_ ? nullptr : data_->cantonese.get();
  const std::u32string& cantoneseText = scriptSource_.empty() ? text_ : scriptSource_;
  if (cantonese != nullptr) cantonese->prefetch(cantoneseText);
  size_t i = 0;
  while (i < text_.size()) {
    if (!isHan(text_[i])) {
      syllableIds_.push_back(kNoSyllable);
      wordStarts_.push_back(1);
      ++i;
      continue;
    }
    size_t j = hanRunEnd(text_, i, text_.size());
    segment(lex, text_.data() + i, j - i, &scratch_, &syllableIds_, &wordStarts_);
    i = j;
  }
  if (cantonese != nullptr) cantonese->prefetchPairs(cantoneseText);
  segmented_ = true;
}

void NameConverter::readJyutping() {
  if (jyutpingRead_) return;
  jyutpingRead_ = true;
  if (jyutpingKnown_) return;  // the readings of the same source, read by an earlier call
  jyutping_.clear();
  if (data_->cantonese != nullptr) data_->cantonese->romanise(scriptSource_.empty() ? text_ : scriptSource_, &jyutping_);
  jyutping_.resize(text_.size(), nullptr);
  jyutpingKnown_ = true;
}

int NameConverter::segmentWords() {
  restoreScript();
  readPinyin();
  std::u32string out;
  for (size_t k = 0; k < source_.size(); ++k) {
    char32_t c = source_[k];
    if (c == ' ' || c == 0x3000 || c == '\t') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
      continue;
    }
    bool startsWord = isHan(c) ? wordStarts_[k] != 0 : (k == 0 || isHan(source_[k - 1]));
    if (startsWord && !out.empty() && out.back() != ' ') out.push_back(' ');
    out.push_back(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  encodeResult(out);
  for (char32_t c : source_) {
    if (isHan(c)) return kStatusRomanised;
  }
  return kStatusNothing;
}

int NameConverter::convertScript(const std::string& config) {
  std::u32string out;
  if (!data_->script.convert(config, source_, data_->glossary, &out)) {
    encodeResult(source_);
    return kStatusFailed;
  }
  // A converted character that GBK cannot hold falls back to the source character at the same
  // place (conversions that keep the length) or to itself converted alone.
  const GbkCodec& gbk = *data_->gbk;
  result_.clear();
  for (size_t k = 0; k < out.size(); ++k) {
    if (gbk.encodeChar(out[k], &result_)) continue;
    if (out.size() == source_.size()) {
      gbk.encodeChar(source_[k], &result_);
    }
  }
  return kStatusScriptConverted;
}

void NameConverter::encodeResult(const std::u32string& out) {
  // At most two bytes a character, written in place; the string is cut to what was written.
  result_.resize(2 * out.size());
  char* const start = &result_[0];
  char* p = start;
  const GbkCodec& gbk = *data_->gbk;
  for (char32_t c : out) {
    if (c == 0xFFFD) continue;  // bytes of the source that were not GBK
    const size_t n = gbk.encodeChar(c, p);
    if (n == 0) *p++ = '?';
    p += n;
  }
  result_.resize(static_cast<size_t>(p - start));
}

int NameConverter::translate(const char* source, int mode, const char* kind) {
  result_.clear();
  if (source == nullptr) return kStatusNothing;
  prepare(source);
  if (mode == kModeSimplified) return convertScript("t2s");
  if (mode == kModeTraditional) return convertScript("s2t");
  if (mode == kModeSegment) return segmentWords();
  ModeFlags f;
  if (!decodeMode(mode, &f)) return kStatusUnknownMode;
  TermClass filter = TermClass::kOther;
  if (kind != nullptr && *kind != '\0') {
    // The steps of a table ask with one kind field: its class is read once per kind text.
    if (!kindKnown_ || lastKind_ != kind) {
      lastKind_.assign(kind);
      data_->gbk->decode(kind, lastKind_.size(), &kindText_);
      lastKindClass_ = kindClass(kindText_);
      kindKnown_ = true;
    }
    filter = lastKindClass_;
  }
  normaliseScript();
  bool needPinyin = f.script == OutputScript::kPinyin || (f.script == OutputScript::kEnglish && !f.cantoneseSpecific);
  // The Mandarin segmentation also tells the jyutping modes where the words of a name are
  // (common words apart, fixed readings that keep a term in the name).
  if (needPinyin || f.grouped) readPinyin();
  if (!needPinyin) readJyutping();
  out_.clear();
  int status;
  if (f.script == OutputScript::kEnglish) {
    status = f.address ? address(f, filter, &out_) : english(f, filter, 0, text_.size(), true, &out_);
  } else {
    status = romanise(f, filter, 0, text_.size(), &out_);
  }
  while (!out_.empty() && out_.back() == ' ') out_.pop_back();
  encodeResult(out_);
  return status;
}

}  // namespace glossmere
