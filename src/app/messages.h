// Lines for the player about things that went wrong outside the game (a winners file that could
// not be read or written). The game goes on; only the message goes somewhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/shown_text.h"  // Escaped, Shown: what every message is written with

namespace mx {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Tell(const std::string& line) = 0;
};

// "miralux3: LINE" on standard error, escaped: the one way a message reaches the player.
void TellLine(const std::string& line);

// "miralux3: LINE" on standard error.
class StderrMessages : public MessageSink {
 public:
  void Tell(const std::string& line) override;
};

class CollectedMessages : public MessageSink {
 public:
  void Tell(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

}  // namespace mx
