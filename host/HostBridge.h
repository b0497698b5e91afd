#pragma once

#include "FrontEnd/HostActivity.h"

#include <jni.h>

#include <string>

namespace Orvane
{

// The host activity reached through JNI: each request calls the static void method of the same
// name on the host activity class (its class path is fixed when the library is built). Every
// call looks its method up again; the class is found once and held as a global reference.
// A calling thread the JVM does not know is attached (and detached again when it ends). A
// failed lookup or a Java exception is logged under "HostBridge" and cleared, so the request
// becomes a no-op and the next one works. Texts are passed as valid modified UTF-8, and every
// local reference made is deleted before the call returns.
class HostBridge : public HostActivity
{
public:
    // The host class path the library was built for ("a/b/Activity").
    static const char* const ClassPath;

    // Keeps the JVM (never cleared) and tries to find the host class while the loading class
    // loader is at hand. With a null vm every request fails its environment lookup.
    static void OnLoad(JavaVM* vm);
    // The bridge as the installed host of the game.
    static HostBridge& Shared();

    void showLeaderBoards(int board) override;
    void showAchievements() override;
    void invokeAchivement(const std::string& id) override;
    void invokeHighScore(const std::string& board, int score) override;
    void invokeEvent(const std::string& text) override;
    void invokeBrowser(const std::string& address) override;
    void invokeAppirater(bool forced) override;
    void invokeQuit() override;
    void pocketChangeShowRewardNotification() override;
    void pocketChangeInvokeShop() override;
    void invokeFeedVisibility(bool visible) override;

private:
    // The static method of the host class, with `env` set to the calling thread's environment;
    // null (logged) when any step fails.
    static jmethodID FindHostMethod(const char* name, const char* signature, JNIEnv*& env);
    // Logs and clears a pending Java exception; true when there was one.
    static bool ClearException(JNIEnv* env, const char* during);
    // A Java string of the text, or null (logged, nothing pending).
    static jstring NewText(JNIEnv* env, const std::string& text);

    static void CallVoid(const char* name);
    static void CallText(const char* name, const std::string& text);
    static void CallBool(const char* name, bool value);
};

} // namespace Orvane
