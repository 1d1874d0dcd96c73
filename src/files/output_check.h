// Before anything is opened for writing: every output of a run is compared, as the file it leads
// to, with every other output and with every file the run reads (the input script, the winners
// file, the pictures), so no option can write over another's file or over what the game needs.
#pragma once

#include <string>
#include <vector>

namespace mx {

struct NamedPath {
  std::string option;  // "--dump", "the winners file", ...
  std::string path;
};

struct OutputCheck {
  int status = 0;    // 0 good; 2 two names of one file; 1 a target that is not a regular file
  std::string line;  // one line naming both files (or the refused one)
};

// A path that cannot be identified is left to whoever opens it.
OutputCheck CheckOutputs(const std::vector<NamedPath>& outputs,
                         const std::vector<NamedPath>& inputs);

}  // namespace mx
