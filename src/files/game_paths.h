// Where a run finds its pictures and keeps its winners file and screenshots.
//
//   --dir DIR           DIR/res and DIR/vodid.dat (as a headless run in DIR would)
//   headless            res/ and vodid.dat in the working directory (the headless contract);
//                       without res/ there, the pictures where playing finds them
//   playing             res/ beside the executable, else share/miralux3/res under the install
//                       prefix; vodid.dat in $XDG_DATA_HOME/miralux3/ (~/.local/share/miralux3/)
//   screenshots         $XDG_PICTURES_DIR/miralux3, else ~/Pictures/miralux3, else the data folder
//   settings            $XDG_CONFIG_HOME/miralux3/settings.json (~/.config/miralux3/), also
//                       with --dir; none without a home
#pragma once

#include <map>
#include <optional>
#include <string>

namespace mx {

// What the paths are worked out from, so tests can give their own.
struct PathInputs {
  std::optional<std::string> dir;          // --dir
  std::string executable_dir;              // the folder the running program lies in
  std::string install_data_dir;            // share/miralux3 under the install prefix
  std::map<std::string, std::string> env;  // HOME, XDG_DATA_HOME, XDG_PICTURES_DIR, XDG_CONFIG_HOME
};

struct GamePaths {
  std::string resource_dir;
  std::string score_file;
  std::string screenshot_dir;
  // The player's kept settings; empty where there is no place for them (a headless run).
  std::string settings_file;
  // An older winners file in the working directory, to copy into the data folder once; empty
  // for none.
  std::string legacy_score_file;
  // One line when no folder of pictures was found anywhere; else empty.
  std::string no_pictures;
};

// The paths of a windowed run.
GamePaths PlayPaths(const PathInputs& in);
// The paths of a headless run: the working directory, or --dir.
GamePaths HeadlessPaths(const std::optional<std::string>& dir);
// The same, with the pictures taken from where playing finds them when the game directory has
// none (`no_pictures` says so when there are none there either).
GamePaths HeadlessPaths(const PathInputs& in);

// The inputs of this process: its executable's folder, the install prefix it was built for and
// the environment.
PathInputs ProcessPathInputs(const std::optional<std::string>& dir);

// Makes the winners file's folder, and copies `legacy_score_file` there when the data folder has
// none yet (whole or not at all; a failed copy is tried again at the next start). Returns the
// line to tell the player, or an empty string; `failed` says whether it tells of a failure.
std::string PrepareScoreFile(const GamePaths& paths, bool& failed);

}  // namespace mx
