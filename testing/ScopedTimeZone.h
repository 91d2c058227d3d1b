#pragma once
// For tests of local time: sets the TZ environment variable (a POSIX zone such as "XET-2", two
// hours east of UTC, or a zone name) for the life of this object, then puts back what was there.
//
//   Norvale::Testing::ScopedTimeZone zone("XET-2");

#include <optional>
#include <string>

namespace Norvale::Testing {

class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const std::string& zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> previous_;
};

}  // namespace Norvale::Testing
