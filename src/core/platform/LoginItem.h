#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mewlark {

// Starting the program when the user logs in.
class LoginItem {
  public:
    virtual ~LoginItem() = default;
    virtual bool enabled() const = 0;
    // Where the entry lives, for telling the user when it cannot be changed.
    virtual std::filesystem::path folder() const = 0;
    // Each returns nothing on success, else a description of what went wrong.
    virtual std::optional<std::string> enable() = 0;
    virtual std::optional<std::string> disable() = 0;
};

} // namespace mewlark
