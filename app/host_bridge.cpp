#include "app/host_bridge.h"

#include "engine/java.h"

namespace tamblo {
namespace {

constexpr const char* HostActivityClassName = TAMBLO_HOST_ACTIVITY_CLASS_NAME;

// Whether the method was there and returned. One that fails throws.
bool callStaticMethod(JNIEnv& env, const char* name) {
    const jclass host = env.FindClass(HostActivityClassName);
    const jmethodID method = host ? env.GetStaticMethodID(host, name, "()V") : nullptr;
    if (method) env.CallStaticVoidMethod(host, method);
    // An exception left pending, from a look-up or from the method, would break the next JNI call.
    const bool hasThrown = env.ExceptionCheck();
    if (hasThrown) env.ExceptionClear();
    if (host) env.DeleteLocalRef(host);
    return method && !hasThrown;
}

bool callHost(const char* name) {
    JavaVM* vm = javaVM();
    if (!vm) return false;
    void* env = nullptr;
    const bool wasAttached = vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK;
    if (!wasAttached && vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return false;
    const bool done = callStaticMethod(*static_cast<JNIEnv*>(env), name);
    if (!wasAttached) vm->DetachCurrentThread();
    return done;
}

}  // namespace

void InterfaceJNI::IntertialCall() { callHost("IntertialCall"); }
void InterfaceJNI::BannerShow_Header() { callHost("BannerShow_Header"); }
void InterfaceJNI::BannerHide() { callHost("BannerHide"); }
void InterfaceJNI::ImagePermission() { callHost("ImagePermission"); }
bool InterfaceJNI::Saveimage() { return callHost("ImageAddInJava"); }
void InterfaceJNI::Share() { callHost("Share"); }
void InterfaceJNI::RateGame() { callHost("RateGame"); }
void InterfaceJNI::MoreGame() { callHost("MoreGame"); }

}  // namespace tamblo
