#include "support/paths.h"

namespace test {

std::string SourcePath(const std::string& relativePath) {
    return TARNVOSS_SOURCE_DIR "/" + relativePath;
}

}  // namespace test
