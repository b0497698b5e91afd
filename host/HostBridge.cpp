/*
 * Turns the game's host requests into calls of static Java methods through JNI. Each request names
 * a method and its signature, FindHostMethod supplies the method id and the calling thread's
 * environment, and the call is followed by a check that clears a Java exception. OnLoad stores the
 * JVM pointer that lookups start from, so it has to run before a request can reach Java. The JVM
 * pointer and the class reference are shared by all threads, while the record of an attachment is
 * kept per thread.
 */
#include "host/HostBridge.h"

#include "host/ModifiedUtf8.h"

#include "engine/base/Log.h"

namespace Orvane
{

namespace
{

const char* const LogTag = "HostBridge";

JavaVM* javaVM = nullptr;
// The host activity class as a global reference, once found.
jclass hostClass = nullptr;

// Detaches, when its thread ends, a thread the bridge attached.
struct AttachedThread
{
    AttachedThread() = default;
    AttachedThread(const AttachedThread&) = delete;
    AttachedThread& operator=(const AttachedThread&) = delete;
    ~AttachedThread()
    {
        if (vm != nullptr)
        {
            vm->DetachCurrentThread();
        }
    }
    // Stays null on a thread the JVM already knew, so the destructor detaches only what
    // FindHostMethod attached.
    JavaVM* vm = nullptr;
};

// One per thread, destroyed at thread exit: a thread is attached once, and its later requests find
// the environment through GetEnv.
thread_local AttachedThread attachedThread;

// Finds the host class into hostClass; false when it cannot be found (any exception cleared).
bool FindHostClass(JNIEnv* env)
{
    if (hostClass != nullptr)
    {
        return true;
    }
    jclass local = env->FindClass(HostBridge::ClassPath);
    if (env->ExceptionCheck())
    {
        // FindClass reports a missing class by throwing, and most JNI calls are not allowed while
        // an exception is pending.
        env->ExceptionClear();
    }
    if (local == nullptr)
    {
        return false;
    }
    // A local reference is valid only in the current native call and thread; the global one serves
    // later requests from other threads.
    hostClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return hostClass != nullptr;
}

} // namespace

const char* const HostBridge::ClassPath = ORVANE_HOST_ACTIVITY_CLASS;

void HostBridge::OnLoad(JavaVM* vm)
{
    javaVM = vm;
    JNIEnv* env = nullptr;
    if (vm != nullptr && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK)
    {
        // The result can be dropped because FindHostMethod tries again while hostClass is null. On
        // Android the early attempt matters: FindClass on a natively attached thread uses the
        // system class loader, which does not know the application's classes.
        FindHostClass(env);
    }
}

HostBridge& HostBridge::Shared()
{
    static HostBridge bridge;
    return bridge;
}

// Gets the environment, then the class, then the method id, and stops at the first that fails. The
// signature must match the Java method exactly: "(Ljava/lang/String;I)V" is a String and an int,
// returning void.
jmethodID HostBridge::FindHostMethod(const char* name, const char* signature, JNIEnv*& env)
{
    env = nullptr;
    const jint got = javaVM != nullptr
                         ? javaVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4)
                         : JNI_ERR;
    if (got == JNI_EDETACHED)
    {
        if (javaVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0)
        {
            engine::Log::Print(engine::Log::Debug, LogTag,
                               "Failed to get the environment using AttachCurrentThread()");
            env = nullptr;
            return nullptr;
        }
        attachedThread.vm = javaVM;
    }
    else if (got != JNI_OK)
    {
        engine::Log::Print(engine::Log::Debug, LogTag,
                           "Failed to get the environment using GetEnv()");
        env = nullptr;
        return nullptr;
    }
    if (!FindHostClass(env))
    {
        engine::Log::Print(engine::Log::Debug, LogTag, "Failed to find class of %s", ClassPath);
        return nullptr;
    }
    jmethodID method = env->GetStaticMethodID(hostClass, name, signature);
    // The exception check comes first, so a missing method's pending error is cleared as well as
    // its null id noticed.
    if (ClearException(env, name) || method == nullptr)
    {
        engine::Log::Print(engine::Log::Debug, LogTag, "get method id of %s error", name);
        return nullptr;
    }
    return method;
}

bool HostBridge::ClearException(JNIEnv* env, const char* during)
{
    if (!env->ExceptionCheck())
    {
        return false;
    }
    env->ExceptionClear();
    engine::Log::Print(engine::Log::Debug, LogTag, "Java exception in %s cleared", during);
    return true;
}

jstring HostBridge::NewText(JNIEnv* env, const std::string& text)
{
    // NewStringUTF reads up to the first zero byte. The conversion leaves none inside the text, so
    // an embedded NUL does not cut it short.
    jstring string = env->NewStringUTF(ToModifiedUtf8(text).c_str());
    if (ClearException(env, "NewStringUTF") || string == nullptr)
    {
        engine::Log::Print(engine::Log::Debug, LogTag, "no Java string for a text");
        return nullptr;
    }
    return string;
}

void HostBridge::CallVoid(const char* name)
{
    JNIEnv* env = nullptr;
    if (jmethodID method = FindHostMethod(name, "()V", env))
    {
        env->CallStaticVoidMethod(hostClass, method);
        ClearException(env, name);
    }
}

void HostBridge::CallText(const char* name, const std::string& text)
{
    JNIEnv* env = nullptr;
    jmethodID method = FindHostMethod(name, "(Ljava/lang/String;)V", env);
    if (method == nullptr)
    {
        return;
    }
    jstring string = NewText(env, text);
    if (string == nullptr)
    {
        return;
    }
    env->CallStaticVoidMethod(hostClass, method, string);
    ClearException(env, name);
    // A natively attached thread has no return to Java that would free its local references, so
    // they would pile up until it detached.
    env->DeleteLocalRef(string);
}

void HostBridge::CallBool(const char* name, bool value)
{
    JNIEnv* env = nullptr;
    if (jmethodID method = FindHostMethod(name, "(Z)V", env))
    {
        env->CallStaticVoidMethod(hostClass, method, static_cast<jboolean>(value));
        ClearException(env, name);
    }
}

void HostBridge::showLeaderBoards(int board)
{
    JNIEnv* env = nullptr;
    if (jmethodID method = FindHostMethod("showLeaderBoards", "(I)V", env))
    {
        env->CallStaticVoidMethod(hostClass, method, static_cast<jint>(board));
        ClearException(env, "showLeaderBoards");
    }
}

void HostBridge::showAchievements()
{
    CallVoid("showAchievements");
}

void HostBridge::invokeAchivement(const std::string& id)
{
    CallText("invokeAchivement", id);
}

void HostBridge::invokeHighScore(const std::string& board, int score)
{
    JNIEnv* env = nullptr;
    // The lookup precedes the string, so a failed lookup leaves no local reference to delete.
    jmethodID method = FindHostMethod("invokeHighScore", "(Ljava/lang/String;I)V", env);
    if (method == nullptr)
    {
        return;
    }
    jstring string = NewText(env, board);
    if (string == nullptr)
    {
        return;
    }
    env->CallStaticVoidMethod(hostClass, method, string, static_cast<jint>(score));
    ClearException(env, "invokeHighScore");
    env->DeleteLocalRef(string);
}

void HostBridge::invokeEvent(const std::string& text)
{
    CallText("invokeEvent", text);
}

void HostBridge::invokeBrowser(const std::string& address)
{
    CallText("invokeBrowser", address);
}

void HostBridge::invokeAppirater(bool forced)
{
    CallBool("invokeAppirater", forced);
}

void HostBridge::invokeQuit()
{
    CallVoid("invokeQuit");
}

void HostBridge::pocketChangeShowRewardNotification()
{
    CallVoid("pocketChangeShowRewardNotification");
}

void HostBridge::pocketChangeInvokeShop()
{
    CallVoid("pocketChangeInvokeShop");
}

void HostBridge::invokeFeedVisibility(bool visible)
{
    CallBool("invokeFeedVisibility", visible);
}

} // namespace Orvane
