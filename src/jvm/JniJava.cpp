#include "jvm/JniJava.h"

#include "engine/text/Utf16.h"

namespace jvm {

namespace {

// Through UTF-16, since JNI's own "UTF" strings are not standard UTF-8.
jstring newString(JNIEnv& env, const std::string& text) {
    const std::u16string units = engine::toUtf16(text);
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

jvalue toJava(JNIEnv& env, const engine::JavaCall::Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument))
        return {.l = newString(env, *text)};
    if (const auto* number = std::get_if<std::int32_t>(&argument))
        return {.i = *number};
    return {.j = std::get<std::int64_t>(argument)};
}

// Stops at the first step that raises a Java exception, and leaves that pending.
bool invoke(JNIEnv& env, const engine::JavaCall& call) {
    jclass owner = env.FindClass(call.classPath.c_str());
    if (!owner)
        return false;
    jmethodID method = env.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
    if (!method)
        return false;

    std::vector<jvalue> values;
    for (const engine::JavaCall::Argument& argument : call.arguments) {
        values.push_back(toJava(env, argument));
        if (env.ExceptionCheck())
            return false;
    }

    if (call.signature.ends_with('Z'))
        return env.CallStaticBooleanMethodA(owner, method, values.data()) != JNI_FALSE;
    env.CallStaticVoidMethodA(owner, method, values.data());
    return true;
}

} // namespace

std::optional<bool> JniJava::callStatic(const engine::JavaCall& call) {
    void* attached = nullptr;
    if (machine.GetEnv(&attached, JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;
    JNIEnv& env = *static_cast<JNIEnv*>(attached);

    // The frame takes every local reference with it: the game's thread never returns to Java to have them freed.
    const bool hasFrame = env.PushLocalFrame(static_cast<jint>(call.arguments.size() + 1)) == JNI_OK;
    const bool result = hasFrame && invoke(env, call);
    const bool failed = env.ExceptionCheck();
    env.ExceptionClear();
    if (hasFrame)
        env.PopLocalFrame(nullptr);
    return failed ? std::nullopt : std::optional(result);
}

} // namespace jvm
