#include "platform/LimitedProcess.h"

#include <sys/resource.h>

namespace platform {

void LimitedProcess::setupChildProcess() {
    if (addressSpaceBytes > 0) {
        const rlimit limit{rlim_t(addressSpaceBytes), rlim_t(addressSpaceBytes)};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    if (fileSizeBytes > 0) {
        const rlimit limit{rlim_t(fileSizeBytes), rlim_t(fileSizeBytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
}

} // namespace platform
