// tessaline-host split-jobs: one job list cut into N of about equal work, so that each machine of
// a cluster can run one part with the scheduler the team already has.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "commands.h"
#include "job_list_file.h"
#include "platform/platform.h"
#include "split_plan.h"

namespace tessaline {
namespace host {
namespace {

// The bytes of the .dbf tables of `workFolder`: how long its conversion takes, near enough.
long long tableBytes(const std::string& workFolder) {
  std::vector<platform::DirectoryEntry> entries;
  if (platform::searchFolder(workFolder, "dbf", &entries) < 0) return 0;
  long long bytes = 0;
  for (const platform::DirectoryEntry& entry : entries) {
    if (entry.isDirectory) continue;
    const long long size = platform::fileSize(workFolder + "\\" + entry.name);
    if (size > 0) bytes += size;
  }
  return bytes;
}

}  // namespace

int splitJobsCommand(const Arguments& args) {
  Options options;
  if (!parseOptions(args, {"--data", "--parts", "--out"}, {}, false, &options)) return kExitUsage;
  for (const char* required : {"--data", "--parts", "--out"}) {
    if (!options.has(required)) return usageError(std::string("split-jobs needs ") + required);
  }
  char* end = nullptr;
  const std::string partsText = options.get("--parts");
  const long parts = std::strtol(partsText.c_str(), &end, 10);
  if (end == partsText.c_str() || *end != '\0' || parts < 1 || parts > 100000) {
    return usageError("--parts needs a whole number of at least 1");
  }
  std::string data, out;
  if (!toSystemText(options.get("--data"), "folder of --data", &data) ||
      !toSystemText(options.get("--out"), "folder of --out", &out)) {
    return kExitUsage;
  }

  JobListFile jobs;
  const int read = readJobList(data, &jobs);
  if (read != 0) {
    std::fprintf(stderr, "tessaline-host: %s (%s)\n", jobListProblem(read),
                 options.get("--data").c_str());
    return kExitFailed;
  }
  std::vector<long long> weights;
  std::vector<std::string> lines;
  for (const JobFolder& folder : jobs.folders) {
    // A repeated line is converted once by the plug-in; in two parts it would be converted
    // twice at once on two machines.
    if (folder.repeated) continue;
    lines.push_back(folder.line);
    weights.push_back(tableBytes(folder.path));
  }
  const std::vector<int> partOf = planParts(weights, static_cast<int>(parts));

  std::vector<std::vector<std::string>> partLines(parts);
  std::vector<long long> partBytes(parts, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    partLines[partOf[i]].push_back(lines[i]);
    partBytes[partOf[i]] += weights[i];
  }
  for (long p = 0; p < parts; ++p) {
    const std::string folder = out + "\\part-" + std::to_string(p + 1);
    if (!platform::createDirectories(folder) ||
        !writeJobList(folder + "\\jobs.txt", jobs.basePath, partLines[p])) {
      std::fprintf(stderr, "tessaline-host: cannot write %s\n",
                   shownPath(folder + "\\jobs.txt").c_str());
      return kExitFailed;
    }
    std::printf("%s  %zu work folders, %lld bytes of tables\n",
                shownPath(folder + "\\jobs.txt").c_str(), partLines[p].size(),
                partBytes[p]);
  }
  return kExitSuccess;
}

}  // namespace host
}  // namespace tessaline
