/*
 * Brings a pack into the user's pets in steps that can each end the attempt: survey the source,
 * look for a name clash, unpack into a staging folder, check it there, then place it. A Result
 * starts out as refused, so an early return counts as a refusal unless the status was set to
 * taken. Only the last step puts anything at the target.
 */
#include "packs/PackInstall.h"

#include "platform/DebugLog.h"
#include "platform/StagingFolder.h"

namespace mewlark::PackInstall {

namespace fs = std::filesystem;

namespace {

// The status stays at its default, refused, and the id and target stay empty.
Result refused(std::string why) {
    Result result;
    result.refusal = std::move(why);
    return result;
}

// The check names the staging folder; the author knows the pack by the file they gave.
void renameIn(std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a new name that contains the old one is not
    // replaced again without end. The old name must not be empty, as an empty string is found
    // everywhere.
    for (auto& line : lines)
        for (auto at = line.find(from); at != std::string::npos; at = line.find(from, at))
            line.replace(at, from.size(), to), at += to.size();
}

} // namespace

Result add(const Request& request) {
    const auto surveyed = PackArchive::survey(request.source, request.limits);
    if (!surveyed.survey)
        return refused(surveyed.refusal);
    const auto& survey = *surveyed.survey;

    Result result;
    result.id = survey.packName;
    result.target = request.petsFolder / survey.packName;
    std::error_code error;
    // symlink_status does not follow links, so even a link leading nowhere counts as installed.
    const bool installed = fs::exists(fs::symlink_status(result.target, error));
    // An empty built-in path is skipped, as joining it would look for the name in the current
    // directory.
    const bool builtIn =
        !request.builtInPets.empty() && fs::exists(request.builtInPets / survey.packName, error);
    if ((installed || builtIn) && !request.replace) {
        result.status = Result::Status::taken;
        result.refusal = installed ? "a pet pack named " + escapedForLog(result.id) +
                                         " is installed already, in " +
                                         escapedForLog(result.target.string())
                                   : "a pet pack named " + escapedForLog(result.id) +
                                         " would take the place of the built-in one";
        return result;
    }

    // Comes after the clash test, so a request answered with "taken" clears nothing away.
    StagingFolder::removeLeftovers(request.petsFolder);
    std::string problem;
    auto staging = StagingFolder::create(result.target, &problem);
    if (!staging)
        return refused(problem);
    if (auto why = PackArchive::unpack(request.source, survey, staging->path(), request.limits);
        !why.empty())
        return refused(why);

    const PackReport report = PackCheck::check(staging->path(), request.builtInPets);
    result.reasons = report.reasons;
    // The reasons are escaped log lines, so both paths are escaped as well; a raw path with
    // altered characters would not be found in them.
    renameIn(result.reasons, escapedForLog(staging->path().string()),
             escapedForLog(request.source.string()));
    result.warnings = report.warnings;
    result.info = report.info;
    if (!report.loads) {
        result.refusal = "Mewlark would skip this pack";
        return result;
    }
    // The replace flag is passed again because a pack may have arrived at the target since the
    // first look. That first look picks the status: replacing a built-in pet's name alone counts
    // as added.
    switch (staging->place(request.replace, &problem)) {
    case StagingFolder::Placed::placed:
        result.status = installed ? Result::Status::replaced : Result::Status::added;
        return result;
    case StagingFolder::Placed::taken:
        result.status = Result::Status::taken;
        result.refusal = "a pet pack named " + escapedForLog(result.id) + " appeared meanwhile";
        return result;
    case StagingFolder::Placed::failed:
        break;
    }
    result.refusal = problem;
    return result;
}

std::string text(const Result& result, const fs::path& source) {
    std::string out;
    for (const auto& reason : result.reasons)
        out += reason + "\n";
    for (const auto& warning : result.warnings)
        out += escapedForLog("warning: " + (warning.file.empty() ? "" : warning.file + ": ") +
                             warning.message) +
               "\n";
    // Used only for added and replaced, which need a pack that loaded and so has its info.
    const std::string name = result.info ? escapedForLog(result.info->name) : "";
    switch (result.status) {
    case Result::Status::added:
        return out + "Added " + name + " to your pets: " + escapedForLog(result.target.string()) +
               "\n";
    case Result::Status::replaced:
        return out + "Replaced the pack in " + escapedForLog(result.target.string()) + " by " +
               name + "\n";
    case Result::Status::taken:
        return out + "mewlark: not added: " + result.refusal + "; --replace replaces it\n";
    case Result::Status::refused:
        break;
    }
    return out + "mewlark: cannot add " + escapedForLog(source.string()) + ": " + result.refusal +
           "\n";
}

} // namespace mewlark::PackInstall
