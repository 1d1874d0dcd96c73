// Lines for the player about things that went wrong outside the game (a winners file that could
// not be read or written). The game goes on; only the message goes somewhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mx {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Tell(const std::string& line) = 0;
};

// The text with every control character written out (\n, \t, \x1b, ...), so a message stays one
// line and nothing in a file name reaches the terminal as a command.
std::string Escaped(std::string_view text);
// An argument as messages show it: quoted, escaped.
std::string Shown(std::string_view argument);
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
