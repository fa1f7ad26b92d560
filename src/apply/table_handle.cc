#include "apply/table_handle.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "text/gbk_text.h"

namespace tessaline {

namespace {

// The number of records of `dbf` that can be read: a record is read whole or not at all, so
// the readable ones are a prefix, found by halving. A header may claim far more records than
// the file holds, and a loop over the claimed ones would read nothing for hours.
int wholeRecordCount(DBFHandle dbf) {
  int count = DBFGetRecordCount(dbf);
  if (count <= 0 || DBFReadTuple(dbf, count - 1) != nullptr) return count < 0 ? 0 : count;
  int low = 0;  // records [0, low) can be read
  int high = count - 1;  // record high cannot
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (DBFReadTuple(dbf, middle) != nullptr) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace

bool TableHandle::open(const std::string& path, const char* mode) {
  close();
  if (!table_.open(path, mode)) return false;
  records_ = DBFGetRecordCount(handle());
  return true;
}

int TableHandle::close() {
  records_ = -1;
  return table_.close();
}

int TableHandle::recordCount() const { return isOpen() ? records_ : -1; }

int TableHandle::readableRecordCount() const {
  if (!isOpen()) return -1;
  return wholeRecordCount(handle());
}

int TableHandle::fieldIndex(const std::string& name) const {
  if (handle() == nullptr) return -1;
  // shapelib's own lookup folds the case of every byte, second bytes of GBK characters
  // included, and so takes one Chinese field name for another.
  const int count = DBFGetFieldCount(handle());
  for (int i = 0; i < count; ++i) {
    char fieldName[XBASE_FLDNAME_LEN_READ + 1] = {0};
    DBFGetFieldInfo(handle(), i, fieldName, nullptr, nullptr);
    if (equalsIgnoringAsciiCase(name, fieldName)) return i;
  }
  return -1;
}

bool TableHandle::isCharacterField(int field) const {
  if (handle() == nullptr || field < 0 || field >= DBFGetFieldCount(handle())) return false;
  return DBFGetNativeFieldType(handle(), field) == 'C';
}

std::string TableHandle::readString(int record, int field) const {
  if (handle() == nullptr || field < 0) return std::string();
  // The returned buffer belongs to the handle and the next read overwrites it.
  const char* value = DBFReadStringAttribute(handle(), record, field);
  return value == nullptr ? std::string() : std::string(value);
}

int TableHandle::readInteger(int record, int field) const {
  if (handle() == nullptr || field < 0) return 0;
  return DBFReadIntegerAttribute(handle(), record, field);
}

bool TableHandle::writeString(int record, int field, const std::string& text) {
  if (handle() == nullptr || field < 0) return false;
  int width = 0;
  DBFGetFieldInfo(handle(), field, nullptr, &width, nullptr);
  std::string value = text;
  if (width >= 0 && value.size() > static_cast<std::size_t>(width)) {
    value.resize(characterBoundaryPrefix(value, static_cast<std::size_t>(width)));
  }
  const bool stored = DBFWriteStringAttribute(handle(), record, field, value.c_str()) != 0;
  // A write one past the last record appends one.
  records_ = DBFGetRecordCount(handle());
  return stored;
}

bool TableHandle::fieldSpan(int field, FieldSpan* span) const {
  if (handle() == nullptr || field < 0 || field >= DBFGetFieldCount(handle())) return false;
  // shapelib places each field after the ones before it, behind the deletion flag.
  std::size_t offset = 1;
  int width = 0;
  for (int i = 0; i <= field; ++i) {
    DBFGetFieldInfo(handle(), i, nullptr, &width, nullptr);
    if (width < 0) return false;
    if (i < field) offset += static_cast<std::size_t>(width);
  }
  const int length = table_.recordLength();
  if (length <= 0 || offset + static_cast<std::size_t>(width) > static_cast<std::size_t>(length)) {
    return false;
  }
  span->offset = offset;
  span->width = static_cast<std::size_t>(width);
  return true;
}

const char* TableHandle::recordBytes(int record) {
  if (handle() == nullptr || record < 0 || record >= records_) return nullptr;
  const std::int64_t offset = table_.recordOffset(record);
  if (offset < 0) return nullptr;
  return table_.bytesAt(offset, static_cast<std::size_t>(table_.recordLength()));
}

void TableHandle::fieldText(const char* record, const FieldSpan& span, std::string* text) {
  const std::string_view value = fieldView(record, span);
  text->assign(value.data(), value.size());
}

std::string_view TableHandle::fieldView(const char* record, const FieldSpan& span) {
  // As shapelib reads a value: up to a zero byte, without its leading and trailing blanks. The
  // blanks that pad the field are passed over first, eight at a time: a zero byte among them
  // would end the value where they would.
  const char* begin = record + span.offset;
  const char* end = begin + span.width;
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  while (end - begin >= 8) {
    std::uint64_t word;
    std::memcpy(&word, end - 8, 8);
    if (word != kBlanks) break;
    end -= 8;
  }
  const void* zero = std::memchr(begin, '\0', static_cast<std::size_t>(end - begin));
  if (zero != nullptr) end = static_cast<const char*>(zero);
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

int TableHandle::fieldInteger(const char* record, const FieldSpan& span) {
  // shapelib takes atoi of the value's text.
  char text[256];
  if (span.width >= sizeof text) return std::atoi(std::string(record + span.offset, span.width).c_str());
  std::memcpy(text, record + span.offset, span.width);
  text[span.width] = '\0';
  return std::atoi(text);
}

bool TableHandle::writeField(int record, const FieldSpan& span, std::string_view text) {
  if (handle() == nullptr) return false;
  std::size_t length = text.size();
  if (length > span.width) length = characterBoundaryPrefix(text.data(), length, span.width);
  // shapelib takes the value as a C string, padded with blanks to the field's width.
  const void* zero = std::memchr(text.data(), '\0', length);
  if (zero != nullptr) length = static_cast<std::size_t>(static_cast<const char*>(zero) - text.data());
  const std::int64_t offset = table_.recordOffset(record);
  if (offset < 0) return false;
  if (!table_.writePadded(offset + static_cast<std::int64_t>(span.offset), text.data(), length,
                          span.width)) {
    return false;
  }
  // shapelib ends the file with its end-of-file mark whenever it writes the last record.
  if (record == records_ - 1) {
    return table_.writeBytes(offset + table_.recordLength(), "\x1A", 1);
  }
  return true;
}

}  // namespace tessaline
