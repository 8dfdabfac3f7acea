#pragma once

namespace engine {

class Audio;
class Device;
class Display;
class Files;
class FontLoader;
class HttpClient;
class ImageDecoder;
class JavaHost;
class Log;

// Everything the engine needs from a machine. A platform supplies it, and it must outlive the engine.
struct Host {
    Audio& audio;
    Device& device;
    Display& display;
    Files& files;
    FontLoader& fonts;
    HttpClient& http;
    ImageDecoder& images;
    JavaHost& java;
    Log& log;
};

const Host& host();

} // namespace engine
