// A data folder's job list as the host's tools read it: the base path and the work folders,
// read the way the plug-in reads them (first line the base, every further non-empty line a work
// folder appended to it as written).
#ifndef TESSALINE_HOST_JOB_LIST_FILE_H_
#define TESSALINE_HOST_JOB_LIST_FILE_H_

#include <string>
#include <vector>

namespace tessaline {
namespace host {

// One work folder of the job list. Texts are GBK.
struct JobFolder {
  std::string line;  // the job list line, as written
  std::string path;  // base path + line
  bool repeated = false;  // names the same folder as an earlier line; the plug-in skips it
};

struct JobListFile {
  std::string filePath;  // the job list file (GBK)
  std::string basePath;  // its first line
  std::vector<JobFolder> folders;
};

// The job list files of `dataFolder`: every file (not folder) whose name ends in ".txt", ASCII
// letter case ignored. Returns -1 when the folder cannot be searched.
int findJobListFiles(const std::string& dataFolder, std::vector<std::string>* paths);

// Reads the single job list of `dataFolder` into *list. Returns 0 on success; -1 when the
// folder cannot be searched, -2 when it holds no job list, -3 when it holds several, -4 when
// the file cannot be read.
int readJobList(const std::string& dataFolder, JobListFile* list);

// The text of a readJobList result other than 0, in English, for messages.
const char* jobListProblem(int result);

// The last component of `workFolder`: the unit name the change reports show.
std::string unitNameOf(const std::string& workFolder);

// Writes a job list file `path` (GBK texts, "\n" line ends) with `basePath` and `lines`.
// Returns true on success.
bool writeJobList(const std::string& path, const std::string& basePath,
                  const std::vector<std::string>& lines);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_JOB_LIST_FILE_H_
