#pragma once

#include <QString>

namespace platform {

// Opens `path` for reading when it is a regular file of this process's effective user, reached
// without following a link at its last step, and keeps the descriptor open for the life of the
// process. Returns a path that names that very file from then on ("/proc/self/fd/<n>"), whatever
// is later renamed or linked in place of `path`; empty, with the reason, when refused.
//
// For a process that may read every file (CAP_DAC_READ_SEARCH) and is handed a file name it must
// read by someone it does not trust (the X authority file named by the user's session): it reads
// only what the user could read anyway, and a check and the read can no longer be split apart.
QString pinOwnFile(const QString& path, QString* error);

} // namespace platform
