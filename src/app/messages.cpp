/*
 * Prints each message to standard error, prefixed with the program's name.
 */
#include "app/messages.h"

#include <cstdio>

namespace mx {

void StderrMessages::Tell(const std::string& line) {
  std::fprintf(stderr, "miralux3: %s\n", line.c_str());
}

}  // namespace mx
