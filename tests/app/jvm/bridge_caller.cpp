// Gives the Java host a native method that goes through every operation of the game's bridge.
#include <jni.h>

#include <thread>

#include "app/host_bridge.h"

namespace {

using tamblo::InterfaceJNI;

// Gives the number of pictures that the host said it kept.
int callEach(int rounds) {
    int kept = 0;
    for (int round = 0; round < rounds; ++round) {
        InterfaceJNI::IntertialCall();
        InterfaceJNI::BannerShow_Header();
        InterfaceJNI::BannerHide();
        InterfaceJNI::ImagePermission();
        kept += InterfaceJNI::Saveimage() ? 1 : 0;
        InterfaceJNI::Share();
        InterfaceJNI::RateGame();
        InterfaceJNI::MoreGame();
    }
    return kept;
}

jint useBridge(JNIEnv*, jclass, jint rounds, jboolean fromNewThread) {
    if (!fromNewThread) return callEach(rounds);
    int kept = 0;
    std::thread([&] { kept = callEach(rounds); }).join();
    return kept;
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    char name[] = "useBridge";
    char signature[] = "(IZ)I";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(useBridge)};
    env->RegisterNatives(env->FindClass(HOST_CLASS), &method, 1);
    return JNI_VERSION_1_6;
}
