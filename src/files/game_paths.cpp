/*
 * Works out where pictures, winners, screenshots and settings live, from a snapshot of the
 * environment and executable location rather than from the process directly. Headless runs stay
 * with the given or current folder, while playing uses the user's data, picture and config
 * folders. Choosing paths only looks at the disk; the score file step, run on the chosen paths,
 * creates the folder and copies an older winners file into it.
 */
#include "files/game_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "files/file_identity.h"
#include "files/folder_lock.h"
#include "files/pending_file.h"
#include "screens/score_file.h"

#ifndef MX_INSTALL_DATADIR
#define MX_INSTALL_DATADIR "/usr/local/share/miralux3"
#endif

namespace mx {

namespace fs = std::filesystem;

namespace {

constexpr const char* kScoreFile = "vodid.dat";
// A picture every complete res/ folder holds.
constexpr const char* kProbe = "schriftz/font1gruen.bmp";

std::string Env(const PathInputs& in, const char* name) {
  // Unset and empty variables look the same to callers.
  auto it = in.env.find(name);
  return it == in.env.end() ? "" : it->second;
}

bool HasPictures(const fs::path& res) {
  // With an error code a failed lookup doesn't throw; it just counts as no pictures.
  std::error_code ec;
  return fs::is_regular_file(res / kProbe, ec);
}

// Where playing finds its pictures without --dir: beside the executable, then the install prefix
// (relative to the executable, then as built); the first candidate when none has them.
std::vector<fs::path> PictureCandidates(const PathInputs& in) {
  return {fs::path(in.executable_dir) / "res",
          (fs::path(in.executable_dir) / "../share/miralux3/res").lexically_normal(),
          fs::path(in.install_data_dir) / "res"};
}

}  // namespace

GamePaths HeadlessPaths(const std::optional<std::string>& dir) {
  GamePaths p;
  // Without a folder the base is empty and the paths stay relative: res, vodid.dat and ".". With
  // /g they become /g/res, /g/vodid.dat and /g.
  const fs::path base = dir ? fs::path(*dir) : fs::path();
  p.resource_dir = (base / "res").string();
  p.score_file = (base / kScoreFile).string();
  p.screenshot_dir = base.empty() ? "." : base.string();
  return p;
}

GamePaths HeadlessPaths(const PathInputs& in) {
  GamePaths p = HeadlessPaths(in.dir);
  // Only the picture folder may move to a fallback; winners and screenshots stay with the base
  // folder.
  if (HasPictures(p.resource_dir)) return p;
  std::string looked = p.resource_dir;
  for (const fs::path& candidate : PictureCandidates(in)) {
    if (HasPictures(candidate)) {
      p.resource_dir = candidate.lexically_normal().string();
      return p;
    }
    looked += ", " + candidate.lexically_normal().string();
  }
  // The resource folder still names the first place tried, so callers must look at this message to
  // notice the failure.
  p.no_pictures =
      "no pictures found (looked in " + looked + "); give --dir DIR with the pictures in DIR/res";
  return p;
}

GamePaths PlayPaths(const PathInputs& in) {
  GamePaths p;
  const std::string home = Env(in, "HOME");
  std::string data = Env(in, "XDG_DATA_HOME");
  if (!data.empty() && fs::path(data).is_relative())
    data.clear();  // a relative data folder means none
  // Without HOME or a usable data folder, the current folder serves.
  fs::path data_dir = !data.empty()   ? fs::path(data) / "miralux3"
                      : !home.empty() ? fs::path(home) / ".local/share/miralux3"
                                      : fs::path(".");
  std::string pictures = Env(in, "XDG_PICTURES_DIR");
  if (!pictures.empty() && fs::path(pictures).is_relative()) pictures.clear();  // as for data
  p.screenshot_dir = !pictures.empty() ? (fs::path(pictures) / "miralux3").string()
                     : !home.empty()   ? (fs::path(home) / "Pictures/miralux3").string()
                                       : data_dir.string();
  std::string config = Env(in, "XDG_CONFIG_HOME");
  if (!config.empty() && fs::path(config).is_relative()) config.clear();  // as for the data
  // With neither a config folder nor HOME, the settings path stays empty.
  if (!config.empty()) {
    p.settings_file = (fs::path(config) / "miralux3/settings.json").string();
  } else if (!home.empty()) {
    p.settings_file = (fs::path(home) / ".config/miralux3/settings.json").string();
  }
  // A given folder replaces only pictures and winners; screenshots and settings keep the user's
  // folders. Returning here also means no older winners file is looked for.
  if (in.dir) {
    const GamePaths there = HeadlessPaths(in.dir);
    p.resource_dir = there.resource_dir;
    p.score_file = there.score_file;
    return p;
  }
  p.score_file = (data_dir / kScoreFile).string();
  const std::vector<fs::path> candidates = PictureCandidates(in);
  p.resource_dir = candidates.front().string();
  for (const fs::path& candidate : candidates) {
    if (HasPictures(candidate)) {
      p.resource_dir = candidate.lexically_normal().string();
      break;
    }
  }
  std::error_code ec;
  // A winners file in the current folder counts as older only if it is not the very file play will
  // use. When the new one doesn't exist yet, the comparison is false and the old one is noted.
  if (fs::is_regular_file(kScoreFile, ec) && !fs::equivalent(kScoreFile, p.score_file, ec))
    p.legacy_score_file = kScoreFile;
  return p;
}

PathInputs ProcessPathInputs(const std::optional<std::string>& dir) {
  PathInputs in;
  in.dir = dir;
  std::error_code ec;
  // This link names the running executable on Linux; if it can't be read, the current folder
  // stands in.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  in.executable_dir = ec ? "." : exe.parent_path().string();
  in.install_data_dir = MX_INSTALL_DATADIR;
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"}) {
    if (const char* value = std::getenv(name)) in.env[name] = value;
  }
  return in;
}

// Returns a message for the player, or an empty string when there was nothing to copy. The flag
// tells a failure message from the success one.
std::string PrepareScoreFile(const GamePaths& paths, bool& failed_copy) {
  failed_copy = false;
  std::error_code ec;
  const fs::path score(paths.score_file);
  // An error here is not reported at once: if the folder is still missing, identifying the file
  // below fails with the reason.
  if (score.has_parent_path()) fs::create_directories(score.parent_path(), ec);
  // Looks at the link itself, so even a link with a missing target counts as an existing score
  // file and is left alone.
  if (paths.legacy_score_file.empty() || fs::exists(fs::symlink_status(score, ec))) return "";
  const std::string from = fs::absolute(paths.legacy_score_file, ec).string();
  // Set before the first step that can fail, so every early return below reports failure unless it
  // clears the flag.
  failed_copy = true;
  const std::string failed = "the winners file " + from + " could not be copied to " +
                             score.string() + " (tried again at the next start): ";
  FileIdentity where;
  std::string error;
  if (!IdentifyFile(score.string(), where, error)) return failed + error;
  // Under the lock every save takes, so no game's first save falls between the look and the copy.
  FolderLock lock(where.folder);
  if (!lock.held()) return failed + lock.problem();
  // Looked at again now that the lock is held: another game may have saved its winners while this
  // one waited, and those must not be replaced.
  if (fs::exists(fs::symlink_status(score, ec))) {
    failed_copy = false;
    return "";
  }
  std::ifstream in(paths.legacy_score_file, std::ios::binary);
  // One byte more than a full winners file, so a larger one shows by filling it without being read
  // whole.
  std::string bytes(kScoreFileSize + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return failed + "it cannot be read";
  bytes.resize(static_cast<size_t>(in.gcount()));
  if (bytes.size() > kScoreFileSize) return failed + "it is larger than a winners file";
  PendingFile copy;
  // Each step runs only if the one before succeeded, and the error text comes from the step that
  // failed.
  if (!copy.Open(score.string(), error, paths.legacy_score_file) || !copy.Write(bytes, error) ||
      !copy.Commit(error))
    return failed + error;
  failed_copy = false;
  return "the winners file " + from + " was copied to " + score.string() +
         " (the game keeps its winners there from now on)";
}

}  // namespace mx
