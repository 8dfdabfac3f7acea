#pragma once

#include "engine/host/Files.h"

namespace drive {

// The machine's files, on a disk that a script can fill: while it is full, every write fails as a full disk's does.
class FillingDisk final : public engine::Files {
public:
    explicit FillingDisk(engine::Files& machineFiles) : files(machineFiles) {}

    std::optional<std::string> readAsset(std::string_view name) override { return files.readAsset(name); }
    const std::string& dataFolder() const override { return files.dataFolder(); }
    engine::FileContent read(const std::string& path, std::size_t largest) override {
        return files.read(path, largest);
    }
    engine::FileOutcome replace(const std::string& path, std::string_view bytes) override {
        return isFull ? engine::FileOutcome{false, "No space left on device"} : files.replace(path, bytes);
    }
    std::optional<std::string> moveAside(const std::string& path) override { return files.moveAside(path); }

    bool isFull = false;

private:
    engine::Files& files;
};

} // namespace drive
