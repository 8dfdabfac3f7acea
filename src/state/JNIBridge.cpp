/*
 * Turns each overload into one static Java call, pairing its arguments with the JNI signature that
 * describes them. They share callJava, which copies the names and reduces the host's answer to a
 * bool.
 */
#include "state/JNIBridge.h"

#include "engine/host/Java.h"

namespace game {

namespace {

// An empty answer becomes false, so after a "()Z" call false can mean that Java said no or that
// there was no answer.
bool callJava(std::string_view method, std::string_view classPath, const char* signature,
              std::vector<JavaCall::Argument> arguments = {}) {
    return java()
        .callStatic({std::string(classPath), std::string(method), signature, std::move(arguments)})
        .value_or(false);
}

} // namespace

bool JNIBridge::jniCommonVoidCall(std::string_view method, std::string_view classPath) {
    return callJava(method, classPath, "()V");
}

bool JNIBridge::jniCommonVoidCall(std::string_view method, std::string_view classPath, std::string_view text) {
    return callJava(method, classPath, "(Ljava/lang/String;)V", {std::string(text)});
}

// The type of the last argument picks the overload: 64 bits go as Java's long, J, and an int as I.
// JNI finds a method by its exact signature, so the two are not interchangeable.
bool JNIBridge::jniCommonVoidCall(std::string_view method, std::string_view classPath, std::string_view text,
                                  std::int64_t value) {
    return callJava(method, classPath, "(Ljava/lang/String;J)V", {std::string(text), value});
}

bool JNIBridge::jniCommonVoidCall(std::string_view method, std::string_view classPath, std::string_view text,
                                  int value) {
    return callJava(method, classPath, "(Ljava/lang/String;I)V", {std::string(text), value});
}

bool JNIBridge::jniCommonBoolCall(std::string_view method, std::string_view classPath) {
    return callJava(method, classPath, "()Z");
}

} // namespace game
