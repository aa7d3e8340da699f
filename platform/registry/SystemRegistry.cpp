/*
 * Picks the registry at build time: the system's own on Windows, elsewhere one kept in the file
 * that registryFilePath() names.
 */
#include "platform/registry/Registry.h"

#ifdef _WIN32
#include "platform/registry/WindowsRegistry.h"
#else
#include "platform/registry/FileRegistry.h"
#endif

namespace platform::registry {

std::unique_ptr<Registry> systemRegistry() {
#ifdef _WIN32
    return std::make_unique<WindowsRegistry>();
#else
    return std::make_unique<FileRegistry>(registryFilePath());
#endif
}

} // namespace platform::registry
