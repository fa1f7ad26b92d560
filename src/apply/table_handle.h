// One open DBF table of a work folder, closed by its owner's destructor at the latest.
#ifndef TESSALINE_APPLY_TABLE_HANDLE_H_
#define TESSALINE_APPLY_TABLE_HANDLE_H_

#include <shapefil.h>

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tessaline {

// Where a field lies in every record: its first byte's offset and its width.
struct FieldSpan {
  std::size_t offset = 0;
  std::size_t width = 0;
};

// Owned by one rule application on one worker thread; never shared between threads.
class TableHandle {
 public:
  TableHandle() = default;
  ~TableHandle() { close(); }
  TableHandle(const TableHandle&) = delete;
  TableHandle& operator=(const TableHandle&) = delete;

  // Opens the table at the GBK path `path` (shapelib adds the extension, and a name that
  // differs only in the case of ASCII letters is found too) in `mode`, "rb" or "rb+". Closes
  // a table opened before. Returns true on success.
  bool open(const std::string& path, const char* mode);

  // Closes the table when one is open. Returns 0 when every write since the open reached the
  // file (also when nothing was open), -1 when one failed.
  int close();

  bool isOpen() const { return table_.handle() != nullptr; }

  // The number of records the header claims, or -1 when no table is open.
  int recordCount() const;

  // The number of records the file holds whole: the header's count, or fewer when the file
  // ends before the header's last record (the header itself is left as it is). Found with a
  // few reads. -1 when no table is open.
  int readableRecordCount() const;

  // True when a write of the table failed since it was opened; later writes are dropped.
  bool writeFailed() const { return table_.writeFailed(); }

  // Index of the field called `name`, the case of ASCII letters ignored (a two-byte character
  // must match exactly); the first such field wins. -1 when none, or no table is open.
  int fieldIndex(const std::string& name) const;

  // True when field `field` exists and is a character field ('C').
  bool isCharacterField(int field) const;

  // The value of record `record`, field `field`, with leading and trailing blanks removed.
  // Empty when no table is open, `field` is negative, or the record cannot be read (past the
  // end of a truncated file).
  std::string readString(int record, int field) const;

  // The value read as an integer (a blank value is 0); 0 when it cannot be read.
  int readInteger(int record, int field) const;

  // Reading and writing fields in the records' bytes, beside shapelib, as a loop over the
  // records does that need not copy each record (shapelib does not see these writes: a table
  // written this way is written this way only).
  //
  // The span of field `field` in each record. False when no table is open, there is no such
  // field, or it does not lie inside the record length the header gives.
  bool fieldSpan(int field, FieldSpan* span) const;
  // The bytes of record `record` as the table holds them (its pending writes included), or null
  // when the file does not hold the record whole. Good until the next call on this table.
  const char* recordBytes(int record);
  // The value of field `span` in `record` (bytes from recordBytes) as readString and
  // readInteger give it.
  static void fieldText(const char* record, const FieldSpan& span, std::string* text);
  // The same value as a view of `record`'s bytes.
  static std::string_view fieldView(const char* record, const FieldSpan& span);
  static int fieldInteger(const char* record, const FieldSpan& span);
  // Writes `text` into record `record`, field `span`, with the bytes writeString would give it.
  // Returns false when the table's writes have failed.
  bool writeField(int record, const FieldSpan& span, std::string_view text);

  // Writes `text` into record `record`, field `field`. A text longer than the field is cut to
  // the field width at a character boundary, so no two-byte character is ever split in the
  // table. Returns true when shapelib stored the value (it reaches the file later, see
  // writeFailed).
  bool writeString(int record, int field, const std::string& text);

 private:
  DBFHandle handle() const { return table_.handle(); }

  platform::DbfTable table_;
  // shapelib's record count, kept as only open and writeString change it; -1 when closed.
  int records_ = -1;
};

}  // namespace tessaline

#endif  // TESSALINE_APPLY_TABLE_HANDLE_H_
