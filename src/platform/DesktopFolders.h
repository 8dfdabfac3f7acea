#pragma once

#include <filesystem>

// Where things live on a Linux desktop. Each throws std::runtime_error when there is no such place.
namespace platform {

// Found from the program's own path, in a build tree or where it was installed.
std::filesystem::path assetFolder();

std::filesystem::path defaultDataFolder();

// Empty for a user without a home.
std::filesystem::path configFolder();

} // namespace platform
