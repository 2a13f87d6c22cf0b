#include "platform/host_stand_in.h"

#include <iostream>

#include "engine/files.h"

namespace tamblo {
namespace {

constexpr const char* kSavedPicture = "screeshot.png";

void keepPicture(const HostStandIn::Folders& folders) {
    std::string picture;
    std::error_code error = readWholeFile(folders.writable / kSavedPicture, picture);
    if (!error) addNumberedFile(folders.pictures / "Tamblo-", ".png", picture, error);
    if (error) {
        std::cerr << "tamblo: the picture could not be kept in " << folders.pictures << ": "
                  << describe(error) << "\n";
    }
}

}  // namespace

HostStandIn::HostStandIn(const Folders& folders, Report onCall) : onCall_(std::move(onCall)) {
    // There are no advertisements here, no shop and no network.
    for (const char* name : {"IntertialCall", "BannerShow_Header", "BannerHide", "ImagePermission",
                             "Share", "RateGame", "MoreGame"}) {
        methods_[name] = [] {};
    }
    methods_["ImageAddInJava"] = [folders] { keepPicture(folders); };
    clearLeftovers(folders.pictures);
    fillFunctionTables();
    JNI_OnLoad(&vm_, nullptr);
}

HostStandIn::~HostStandIn() { JNI_OnUnload(&vm_, nullptr); }

// Every thread counts as attached, every class is the host, and a method's id is its table entry.
void HostStandIn::fillFunctionTables() {
    vmFunctions_.GetEnv = [](JavaVM* vm, void** env, jint) -> jint {
        *env = static_cast<JNIEnv*>(&hostOf(vm).env_);
        return JNI_OK;
    };
    envFunctions_.FindClass = [](JNIEnv* env, const char*) {
        return reinterpret_cast<jclass>(&hostOf(env));
    };
    envFunctions_.GetStaticMethodID = [](JNIEnv* env, jclass, const char* name, const char*) {
        Methods& methods = hostOf(env).methods_;
        const auto found = methods.find(name);
        return found == methods.end() ? nullptr : reinterpret_cast<jmethodID>(&*found);
    };
    envFunctions_.CallStaticVoidMethodV = [](JNIEnv* env, jclass, jmethodID id, va_list) {
        const auto& [name, method] = *reinterpret_cast<Methods::value_type*>(id);
        hostOf(env).onCall_(name);
        method();
    };
    envFunctions_.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
    envFunctions_.DeleteLocalRef = [](JNIEnv*, jobject) {};
}

}  // namespace tamblo
