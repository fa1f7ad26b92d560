#include "apply/table_handle.h"

#include "platform/platform.h"
#include "text/gbk_text.h"

namespace tessaline {

bool TableHandle::open(const std::string& path, const char* mode) {
  close();
  handle_ = platform::openDbf(path, mode);
  return handle_ != nullptr;
}

void TableHandle::close() {
  if (handle_ == nullptr) return;
  DBFClose(handle_);
  handle_ = nullptr;
}

int TableHandle::recordCount() const {
  if (handle_ == nullptr) return -1;
  return DBFGetRecordCount(handle_);
}

int TableHandle::fieldIndex(const std::string& name) const {
  if (handle_ == nullptr) return -1;
  // shapelib's own lookup folds the case of every byte, second bytes of GBK characters
  // included, and so takes one Chinese field name for another.
  const int count = DBFGetFieldCount(handle_);
  for (int i = 0; i < count; ++i) {
    char fieldName[XBASE_FLDNAME_LEN_READ + 1] = {0};
    DBFGetFieldInfo(handle_, i, fieldName, nullptr, nullptr);
    if (equalsIgnoringAsciiCase(name, fieldName)) return i;
  }
  return -1;
}

bool TableHandle::isCharacterField(int field) const {
  if (handle_ == nullptr || field < 0 || field >= DBFGetFieldCount(handle_)) return false;
  return DBFGetNativeFieldType(handle_, field) == 'C';
}

std::string TableHandle::readString(int record, int field) const {
  if (handle_ == nullptr || field < 0) return std::string();
  // The returned buffer belongs to the handle and the next read overwrites it.
  const char* value = DBFReadStringAttribute(handle_, record, field);
  return value == nullptr ? std::string() : std::string(value);
}

int TableHandle::readInteger(int record, int field) const {
  if (handle_ == nullptr || field < 0) return 0;
  return DBFReadIntegerAttribute(handle_, record, field);
}

bool TableHandle::writeString(int record, int field, const std::string& text) {
  if (handle_ == nullptr || field < 0) return false;
  int width = 0;
  DBFGetFieldInfo(handle_, field, nullptr, &width, nullptr);
  std::string value = text;
  if (width >= 0 && value.size() > static_cast<std::size_t>(width)) {
    value.resize(characterBoundaryPrefix(value, static_cast<std::size_t>(width)));
  }
  return DBFWriteStringAttribute(handle_, record, field, value.c_str()) != 0;
}

}  // namespace tessaline
