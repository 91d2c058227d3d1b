/*
 * Takes a path from the environment or searches upwards from the running executable, so the search
 * does not depend on the current directory.
 */
#include "testing/BuildTree.h"

#include <cstdlib>
#include <stdexcept>

namespace Norvale::Testing {

std::filesystem::path FindInBuildTree(const std::filesystem::path& relative,
                                      const char* overrideVariable) {
    // An empty variable counts as unset; a set one is returned without checking that the file
    // exists.
    if (const char* value = std::getenv(overrideVariable); value != nullptr && *value != '\0') {
        return value;
    }
    std::filesystem::path directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // At most four directories: from /b/debug/bench these are /b/debug/bench, /b/debug, /b and /.
    for (int level = 0; level < 4 && !directory.empty(); ++level) {
        // A regular file: the source tree has directories of the same names.
        if (std::filesystem::is_regular_file(directory / relative)) return directory / relative;
        directory = directory.parent_path();
    }
    throw std::runtime_error("cannot find " + relative.string() + " in the build tree (set " +
                             overrideVariable + "; run ./run.sh test once to build it)");
}

}  // namespace Norvale::Testing
