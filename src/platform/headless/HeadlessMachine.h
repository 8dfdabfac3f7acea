#pragma once

#include "engine/host/Display.h"
#include "engine/host/Host.h"
#include "platform/DesktopFiles.h"
#include "platform/FreeTypeFonts.h"
#include "platform/PngDecoder.h"
#include "platform/headless/Recorders.h"

namespace platform {

// A machine with real files, images and fonts, and with no window, sound or wall clock.
class HeadlessMachine : private engine::Display {
public:
    HeadlessMachine(const std::filesystem::path& assets, const std::filesystem::path& data) : files(assets, data) {}

    engine::Host host(engine::HttpClient& http) {
        return {audio, device, *this, files, fonts, http, images, java, log};
    }

    engine::Size frameSize{720, 1280};
    DesktopFiles files;
    RecordingAudio audio{files};
    VirtualDevice device;
    RecordingJava java;
    RecordingLog log;

private:
    engine::Size openView(std::string_view /*title*/, const engine::GlAttributes& /*attributes*/) override {
        return frameSize;
    }

    FreeTypeFonts fonts;
    PngDecoder images;
};

} // namespace platform
