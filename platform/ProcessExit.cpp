#include "platform/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void RealProcessExit::exitNow(int status) {
    // No unload, no Terminate, no destructors: the program stops where it stands.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace platform
