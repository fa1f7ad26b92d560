// Copies of a run's tables: a preview folder whose copies the run converts instead of the
// originals, and a backup of every table a run will write, with a script that puts them back.
#ifndef TESSALINE_HOST_TABLE_COPIES_H_
#define TESSALINE_HOST_TABLE_COPIES_H_

#include <string>

#include "job_list_file.h"
#include "rules/rule_records.h"

namespace tessaline {
namespace host {

// The place of a work folder inside a preview or backup folder: the job list line with "." and
// empty components dropped and ".." written as "__", so nothing lands outside the folder; the
// last component, the unit name of the change lines, stays as it is. GBK, "\" separators.
std::string placeOfLine(const std::string& line);

// Lays out `previewFolder`: for every work folder of `jobs` that exists, the folder
// previewFolder\work\<place> with copies of the tables the rules open there, and the job list
// previewFolder\data\jobs.txt naming them, with previewFolder\work\ as its base. Missing work
// folders stay in the job list, so the run finds them missing as it would the originals.
// Sets *dataFolder to the preview's data folder and *tables to the number of tables copied.
// Returns 0, or -1 with *problem set.
int preparePreview(const std::string& previewFolder, const RuleSet& rules, const JobListFile& jobs,
                   std::string* dataFolder, int* tables, std::string* problem);

// Copies every table that the rules write, in every work folder of `jobs`, to
// backupFolder\<place>\<file>, and writes backupFolder\restore.sh, which copies them back.
// Sets *tables to the number of tables saved. Returns 0, or -1 with *problem set (the run must
// then not start); a backup folder that exists and is not empty is refused.
int makeBackup(const std::string& backupFolder, const RuleSet& rules, const JobListFile& jobs,
               int* tables, std::string* problem);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_TABLE_COPIES_H_
