#pragma once

// The JDK's JVM inside the test process, started with -Xcheck:jni, with the recording host
// activity of one variant ("full", or "partial" without "pocketChangeInvokeShop") on its class
// path, and the game library loaded through that class as the activity loads it. Everything
// the JVM prints goes into Output(), so tests can fail on any CheckJNI warning. A process holds
// one JVM for good, so a test that wants the other variant than the one running must run in a
// process of its own (ctest runs every test alone).

#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

class JavaMachine
{
public:
    // The machine of the process, started with the variant on first use; null (with `error`)
    // when it cannot start or runs another variant.
    static JavaMachine* Get(const std::string& variant, std::string& error)
    {
        static JavaMachine* machine = nullptr;
        static std::string running;
        if (machine == nullptr)
        {
            machine = new JavaMachine(variant, error);
            running = variant;
            if (!error.empty())
            {
                return nullptr;
            }
        }
        if (running != variant)
        {
            error = "this process runs the " + running + " host; run the test alone";
            return nullptr;
        }
        return machine->vm != nullptr ? machine : nullptr;
    }

    JavaVM* vm = nullptr;
    // The environment of the thread that started the machine (the test's main thread).
    JNIEnv* env = nullptr;

    static std::string Output()
    {
        std::lock_guard<std::mutex> lock(OutputMutex());
        return OutputText();
    }

    // The host class as a local reference.
    jclass HostClass() { return env->FindClass(ORVANE_HOST_ACTIVITY_CLASS); }

    // The calls the host recorded since the last time, in order.
    std::vector<std::string> TakeCalls()
    {
        jclass host = HostClass();
        jmethodID take = env->GetStaticMethodID(host, "takeCalls", "()[B");
        auto bytes = static_cast<jbyteArray>(env->CallStaticObjectMethod(host, take));
        std::vector<std::string> calls;
        if (env->ExceptionCheck() || bytes == nullptr)
        {
            env->ExceptionDescribe();
            return calls;
        }
        const jsize length = env->GetArrayLength(bytes);
        std::string text(static_cast<std::size_t>(length), '\0');
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
        env->DeleteLocalRef(bytes);
        env->DeleteLocalRef(host);
        std::size_t start = 0;
        while (!text.empty() && start <= text.size())
        {
            const std::size_t end = text.find('\n', start);
            calls.push_back(text.substr(start, end - start));
            if (end == std::string::npos)
            {
                break;
            }
            start = end + 1;
        }
        return calls;
    }

    // Calls a static void method without arguments of a test class; false when it threw.
    bool CallStatic(const char* classPath, const char* name)
    {
        jclass type = env->FindClass(classPath);
        jmethodID method = env->GetStaticMethodID(type, name, "()V");
        env->CallStaticVoidMethod(type, method);
        const bool threw = env->ExceptionCheck();
        if (threw)
        {
            env->ExceptionDescribe();
        }
        env->DeleteLocalRef(type);
        return !threw;
    }

private:
    JavaMachine(const std::string& variant, std::string& error)
    {
        const std::string classPath =
            "-Djava.class.path=" + std::string(ORVANE_TEST_CLASSES) + "/" + variant;
        JavaVMOption options[3] = {};
        options[0].optionString = const_cast<char*>("-Xcheck:jni");
        options[1].optionString = const_cast<char*>(classPath.c_str());
        options[2].optionString = const_cast<char*>("vfprintf");
        options[2].extraInfo = reinterpret_cast<void*>(&Print);
        JavaVMInitArgs args = {};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        void* environment = nullptr;
        if (JNI_CreateJavaVM(&vm, &environment, &args) != JNI_OK)
        {
            error = "the JVM did not start";
            vm = nullptr;
            return;
        }
        env = static_cast<JNIEnv*>(environment);
        jclass host = HostClass();
        jmethodID load = host != nullptr
                             ? env->GetStaticMethodID(host, "load", "(Ljava/lang/String;)V")
                             : nullptr;
        jstring path = env->NewStringUTF(ORVANE_GAME_LIBRARY);
        if (load != nullptr)
        {
            env->CallStaticVoidMethod(host, load, path);
        }
        if (env->ExceptionCheck() || load == nullptr)
        {
            env->ExceptionDescribe();
            error = "the host class did not load the game library";
        }
        env->DeleteLocalRef(path);
        env->DeleteLocalRef(host);
    }

    static jint JNICALL Print(FILE*, const char* format, va_list arguments)
    {
        char buffer[4096];
        const int written = std::vsnprintf(buffer, sizeof buffer, format, arguments);
        std::lock_guard<std::mutex> lock(OutputMutex());
        OutputText() += buffer;
        return written;
    }

    static std::mutex& OutputMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::string& OutputText()
    {
        static std::string text;
        return text;
    }
};
