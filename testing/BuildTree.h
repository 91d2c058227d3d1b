#pragma once
// Where the built programs and the test certificates are, as a test finds them: test executables
// live in build/<preset>/ and benchmarks one level below, the programs in build/<preset>/apps/,
// and run.sh makes the certificates in build/certs.
//
//   const auto client = Norvale::Testing::FindInBuildTree("apps/client", "NORVALE_CLIENT");

#include <filesystem>

namespace Norvale::Testing {

// The environment variable's value when it is set; else the file `relative` in the running
// executable's directory or one of its first parents. Throws std::runtime_error, naming both, when
// neither is.
std::filesystem::path FindInBuildTree(const std::filesystem::path& relative,
                                      const char* overrideVariable);

}  // namespace Norvale::Testing
