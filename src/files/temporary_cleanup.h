// Temporary files a signal must not leave behind: SIGINT, SIGTERM, SIGHUP and SIGQUIT remove every
// one registered here, then end the process by the same signal. What a SIGKILL leaves is removed
// by a later run.
#pragma once

#include <string>
#include <vector>

namespace mx {

// Installs the handlers; later calls do nothing.
void RemoveTemporariesOnSignal();

// Returns a slot for Forget, or -1 when all slots are taken (the file is then not removed on a
// signal, which loses nothing but tidiness).
int RememberTemporary(const std::string& path);
void ForgetTemporary(int slot);

// The writers' temporaries (".NAME.PID-N.tmp") in `folders` whose process has ended are removed;
// returns one line saying how many went, or an empty string.
std::string RemoveLeftoverTemporaries(const std::vector<std::string>& folders);

}  // namespace mx
