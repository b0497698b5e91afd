// The entries the host's Java side calls: the library-load entry, the renderer's surface entry
// and the activity's game-services callback. The native method names follow the class paths
// the library is built for (ORVANE_HOST_ACTIVITY_JNI and ORVANE_HOST_RENDERER_JNI hold their
// JNI forms).
#include "FrontEnd/GameApplication.h"
#include "host/HostBridge.h"

#include <jni.h>

#define ORVANE_JNI_JOIN2(prefix, method) prefix##_##method
#define ORVANE_JNI_JOIN(prefix, method) ORVANE_JNI_JOIN2(prefix, method)

extern "C"
{

    JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
    {
        Orvane::HostBridge::OnLoad(vm);
        Orvane::HostActivity::Install(&Orvane::HostBridge::Shared());
        return JNI_VERSION_1_4;
    }

    JNIEXPORT void JNICALL ORVANE_JNI_JOIN(ORVANE_HOST_RENDERER_JNI,
                                           nativeInit)(JNIEnv*, jobject, jint width, jint height)
    {
        Orvane::GameApplication::NativeInit(width, height);
    }

    JNIEXPORT void JNICALL ORVANE_JNI_JOIN(ORVANE_HOST_ACTIVITY_JNI,
                                           nativeGameCircleAvailable)(JNIEnv*, jclass)
    {
        Orvane::GameApplication::NativeGameCircleAvailable();
    }

} // extern "C"
