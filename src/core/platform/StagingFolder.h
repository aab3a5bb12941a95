#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mewlark {

// A new folder filled beside its final place and moved there in one step, so the final name
// never shows a half-written folder. Until it is placed, it goes with everything in it when the
// object goes. Its name is hidden: "." + the target's name + ".staging-" + six characters.
class StagingFolder {
  public:
    // Makes the folder (and the target's parent, when missing). Nothing, with `problem` set,
    // when it cannot be made.
    static std::optional<StagingFolder> create(const std::filesystem::path& target,
                                               std::string* problem);
    ~StagingFolder();
    StagingFolder(StagingFolder&& other) noexcept;
    StagingFolder& operator=(StagingFolder&&) = delete;

    const std::filesystem::path& path() const { return path_; }

    enum class Placed { placed, taken, failed };
    // Moves the folder to the target. An existing target is left alone (taken) unless `replace`
    // is set: then the two are exchanged in one step and the old folder is removed.
    Placed place(bool replace, std::string* problem);

    // Whether a folder name is a staging folder's: never a finished one.
    static bool isStagingName(const std::string& name);
    // Removes the staging folders that a killed process left beside targets in `folder`.
    static int removeLeftovers(const std::filesystem::path& folder);

  private:
    StagingFolder(std::filesystem::path path, std::filesystem::path target);
    std::filesystem::path path_;
    std::filesystem::path target_;
};

} // namespace mewlark
