#pragma once

#include <filesystem>
#include <string>

// A new pack to draw over: a built-in pet's poses and sound, and a pet.json with every key and
// a note on what it means.
namespace mewlark::StarterPack {

// The pet takes its name from the folder's (pip gives Pip). Refused, with the reason, when the
// folder exists already or the built-in pet cannot be read; nothing is left half-written.
// Empty on success.
std::string write(const std::filesystem::path& folder, const std::filesystem::path& builtInPack);

// The pet.json of a new pack.
std::string petJson(const std::string& name, const std::string& species);

} // namespace mewlark::StarterPack
