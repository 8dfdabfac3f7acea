#include "jvm/JniJava.h"
#include "state/JNIBridge.h"
#include "state/NativeUtils.h"
#include "support/EngineTest.h"

#include <thread>

namespace game {
namespace {

constexpr const char* kActivity = "org/gameshell/cpp/AppActivity";

class JniJavaTest : public support::EngineTest {
protected:
    // The machine is made once for the suite, as a process cannot count on creating a second one.
    // The JNI check option makes it report misuse that might otherwise pass unnoticed.
    static void SetUpTestSuite() {
        std::string check = "-Xcheck:jni";
        std::string classPath = "-Djava.class.path=" BRAMBLEMOOR_JAVA_HOST;
        JavaVMOption options[] = {{check.data()}, {classPath.data()}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = 2, .options = options};
        ASSERT_EQ(JNI_CreateJavaVM(&javaMachine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    }

    JniJavaTest() {
        const Host plain = machine.host(network);
        // The host stays the same but for its Java entry. The bridge is a member, so it is already
        // built when this body runs.
        restartEngine({plain.audio, plain.device, plain.display, plain.files, plain.fonts, plain.http, plain.images,
                       realJava, plain.log});
        // Throws away whatever was noted before the test begins.
        takeJournal();
    }

    static std::string takeJournal() {
        jclass activity = env->FindClass(kActivity);
        jmethodID method = env->GetStaticMethodID(activity, "takeJournal", "()Ljava/lang/String;");
        auto* text = static_cast<jstring>(env->CallStaticObjectMethod(activity, method));
        EXPECT_FALSE(env->ExceptionCheck());
        const char* characters = env->GetStringUTFChars(text, nullptr);
        std::string journal = characters;
        env->ReleaseStringUTFChars(text, characters);
        return journal;
    }

    static inline JavaVM* javaMachine = nullptr;
    static inline JNIEnv* env = nullptr;
    jvm::JniJava realJava{*javaMachine};
};

TEST_F(JniJavaTest, EveryOperationReachesItsJavaMethod) {
    EXPECT_FALSE(NativeUtils::isSignedIn());
    NativeUtils::signIn();
    EXPECT_TRUE(NativeUtils::isSignedIn());

    // The score does not fit in 32 bits, so it must travel as a Java long.
    NativeUtils::submitScore(online::kDpsLeaderboard, 5'000'000'000);
    NativeUtils::unlockAchievement(online::kReborn);
    NativeUtils::stepAchievement(online::kCubeLevel, 3);
    // The journal shows 10 for these 12 steps, while the 3 above arrives unchanged.
    NativeUtils::stepAchievement(online::kCubeLevelSum, 12);
    NativeUtils::showAchievements();
    NativeUtils::showLeaderboard(online::kDpsLeaderboard);
    NativeUtils::sendEmail("help@example.org");

    EXPECT_EQ(takeJournal(), "submitScore XovDVs9Sx6FoQDPFBw 5000000000\n"
                             "unlockAchievement XovDVs9Sx6FoQDPFCA\n"
                             "stepAchievement XovDVs9Sx6FoQDPFCQ 3\n"
                             "stepAchievement XovDVs9Sx6FoQDPFCg 10\n"
                             "showAchievements\n"
                             "showLeaderboard XovDVs9Sx6FoQDPFBw\n"
                             "sendEmail help@example.org\n");
}

TEST_F(JniJavaTest, AnyTextArrivesAndIsLetGoAfterwards) {
    // The text has an accented letter, a character beyond 16 bits and a stray byte. JNI's own
    // UTF-8 form writes the second as a surrogate pair, so ordinary UTF-8 cannot simply be handed
    // over. The stray byte arrives as U+FFFD.
    NativeUtils::sendEmail("\u00e9\U0001F409\xff");
    EXPECT_EQ(takeJournal(), "sendEmail <e9><1f409><fffd>\n");
    // A local reference on an attached native thread lives until it is deleted or the thread
    // detaches, so a forgotten one would keep the string in memory.
    EXPECT_EQ(realJava.callStatic({kActivity, "isAddressStillHeld", "()Z"}), false);
}

TEST_F(JniJavaTest, ACallThatFailsIsSkippedAndTheNextOneWorks) {
    EXPECT_FALSE(JNIBridge::jniCommonBoolCall("isSignedIn", "no/such/Class"));
    EXPECT_FALSE(JNIBridge::jniCommonVoidCall("noSuchMethod", kActivity));
    EXPECT_FALSE(JNIBridge::jniCommonVoidCall("sendEmail", kActivity, "wrong signature", 1));
    EXPECT_FALSE(JNIBridge::jniCommonVoidCall("unlockAchievement", "org/gameshell/cpp/util/NativeUtils", ""));
    // JNI environments belong to a thread, and this one was never attached to the machine.
    std::thread([] { EXPECT_FALSE(JNIBridge::jniCommonVoidCall("sendEmail", kActivity, "not attached")); }).join();

    // A Java exception left pending by a failed call would spoil this one, so its success shows
    // that none remains.
    EXPECT_TRUE(JNIBridge::jniCommonVoidCall("sendEmail", kActivity, "next"));
    EXPECT_EQ(takeJournal(), "sendEmail next\n");
}

} // namespace
} // namespace game
