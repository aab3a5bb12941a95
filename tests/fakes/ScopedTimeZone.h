#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace mewlark::test {

// Sets the process's TZ (a zone name or a POSIX rule such as "EST5EDT,M3.2.0,M11.1.0") for the
// lifetime of the object and restores the previous one after.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const std::string& zone) {
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        set(zone);
    }
    ~ScopedTimeZone() {
        if (previous_)
            set(*previous_);
        else {
            ::unsetenv("TZ");
            ::tzset();
        }
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    static void set(const std::string& zone) {
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }
    std::optional<std::string> previous_;
};

} // namespace mewlark::test
