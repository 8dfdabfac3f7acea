#pragma once

#include "engine/host/Files.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace platform {

class DesktopFiles : public engine::Files {
public:
    DesktopFiles(std::filesystem::path assets, const std::filesystem::path& data);

    std::optional<std::string> readAsset(std::string_view name) override;
    const std::string& dataFolder() const override { return dataPath; }
    engine::FileContent read(const std::string& path, std::size_t largest = kAnySize) override;
    engine::FileOutcome replace(const std::string& path, std::string_view bytes) override;
    std::optional<std::string> moveAside(const std::string& path) override;

    bool hasAsset(std::string_view name) const;

private:
    void flushFolder(const std::filesystem::path& path);

    std::filesystem::path assetPath;
    std::string dataPath;
    bool flushFailureTold = false;
};

// Deletes what a program killed while it replaced one of these files of the folder left: the regular files named as
// `replace` names its temporary ones, and nothing else. Only for a folder that no other program is saving in.
void removeUnfinishedWrites(const std::filesystem::path& folder, std::span<const std::string_view> replacedFiles);

// A new, empty folder that is deleted, with all in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace platform
