/*
 * Builds a plug-in module's path by joining the folder with the name plus the suffix chosen at
 * build time.
 */
#include "standin/host/loaded_plugin.h"

namespace strata::standin {

namespace {

#ifdef _WIN32
constexpr const char* kModuleSuffix = ".aex";
#else
constexpr const char* kModuleSuffix = ".so";
#endif

}  // namespace

std::filesystem::path pluginFile(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + kModuleSuffix);
}

}  // namespace strata::standin
