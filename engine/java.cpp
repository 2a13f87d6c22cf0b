/*
 * Holds the virtual machine between the loading and unloading of the library.
 */
#include "engine/java.h"

namespace tamblo {
namespace {

JavaVM* loadedBy = nullptr;

}  // namespace

JavaVM* javaVM() { return loadedBy; }

}  // namespace tamblo

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Kept before the entry point runs, so the game can already call javaVM() there.
    tamblo::loadedBy = vm;
    void* env = nullptr;
    vm->GetEnv(&env, JNI_VERSION_1_6);
    tamblo::NativeEntryPoint(static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNI_OnUnload(JavaVM*, void*) { tamblo::loadedBy = nullptr; }
