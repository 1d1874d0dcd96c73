// Temporary files a signal must not leave behind: SIGINT and SIGTERM remove every one registered
// here, then end the process by the same signal.
#pragma once

#include <string>

namespace mx {

// Installs the handlers; later calls do nothing.
void RemoveTemporariesOnSignal();

// Returns a slot for Forget, or -1 when all slots are taken (the file is then not removed on a
// signal, which loses nothing but tidiness).
int RememberTemporary(const std::string& path);
void ForgetTemporary(int slot);

}  // namespace mx
