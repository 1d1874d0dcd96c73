/*
 * Writes escaped lines to standard error; StderrMessages goes through TellLine, so both look
 * alike.
 */
#include "app/messages.h"

#include <cstdio>

namespace mx {

void TellLine(const std::string& line) {
  std::fprintf(stderr, "miralux3: %s\n", Escaped(line).c_str());
}

void StderrMessages::Tell(const std::string& line) {
  TellLine(line);
}

}  // namespace mx
