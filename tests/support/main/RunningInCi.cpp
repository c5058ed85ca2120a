/*
 * Decides from the `CI` environment variable, read on each call and compared case-sensitively, so
 * "False" counts as CI.
 */
#include "tests/support/main/RunningInCi.hpp"

#include <cstdlib>
#include <string_view>

namespace TestSupport {

bool RunningInCi() {
    const char* value = std::getenv("CI");
    if (value == nullptr) {
        return false;
    }
    const std::string_view ci(value);
    return !ci.empty() && ci != "0" && ci != "false";
}

} // namespace TestSupport
