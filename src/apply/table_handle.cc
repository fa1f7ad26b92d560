#include "apply/table_handle.h"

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
  return table_.open(path, mode);
}

int TableHandle::close() { return table_.close(); }

int TableHandle::recordCount() const {
  if (!isOpen()) return -1;
  return DBFGetRecordCount(handle());
}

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
  return DBFWriteStringAttribute(handle(), record, field, value.c_str()) != 0;
}

}  // namespace tessaline
