/*
 * Plays the Java side of the game's JNI bridge with function tables that lead back to this object.
 * A call first looks its name up in methods_, then runs the entry found, and a failure stays in
 * hasThrown_ until the game clears it. The constructor fills methods_ and the tables before it
 * calls JNI_OnLoad, which may already use them.
 */
#include "platform/host_stand_in.h"

#include "engine/files.h"
#include "engine/log.h"

namespace tamblo {
namespace {

// Has to match, letter for letter, the name that the game saves under.
constexpr const char* kSavedPicture = "screeshot.png";
// A picture of the largest window, however badly it packs.
constexpr std::size_t kLargestPicture = std::size_t{512} << 20;

NumberedNames keptPictures(const HostStandIn::Folders& folders) {
    return {folders.pictures / "Tamblo-", ".png"};
}

// Tells the user of either failure itself. The false that it returns becomes a Java exception for
// the game.
bool keepPicture(const HostStandIn::Folders& folders) {
    std::string picture;
    const std::filesystem::path saved = folders.writable / kSavedPicture;
    std::error_code error = readWholeFile(saved, picture, kLargestPicture);
    if (error) {
        warn("the picture could not be read from '" + saved.string() + "': " + describe(error));
        return false;
    }
    addNumberedFile(keptPictures(folders), picture, error);
    if (error) {
        warn("the picture could not be kept in '" + folders.pictures.string() +
             "': " + describe(error));
    }
    return !error;
}

}  // namespace

HostStandIn::HostStandIn(const Folders& folders, Report onCall) : onCall_(std::move(onCall)) {
    // There are no advertisements here, no shop and no network.
    for (const char* name : {"IntertialCall", "BannerShow_Header", "BannerHide", "ImagePermission",
                             "Share", "RateGame", "MoreGame"}) {
        // These do nothing and report success. Without an entry, looking the name up would give a
        // null id.
        methods_[name] = [] { return true; };
    }
    // Captured by value, because the parameter is a reference and the method runs long after the
    // constructor.
    methods_["ImageAddInJava"] = [folders] { return keepPicture(folders); };
    clearLeftovers(keptPictures(folders));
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
        // The entries of a std::map stay where they are, so an entry's address can serve as an id
        // for as long as the host lives.
        return found == methods.end() ? nullptr : reinterpret_cast<jmethodID>(&*found);
    };
    // The C++ wrapper CallStaticVoidMethod ends up in this V form, so this is the entry to fill.
    envFunctions_.CallStaticVoidMethodV = [](JNIEnv* env, jclass, jmethodID id, va_list) {
        const auto& [name, method] = *reinterpret_cast<Methods::value_type*>(id);
        HostStandIn& host = hostOf(env);
        host.onCall_(name);
        // Only ever set here. A later call that works does not clear an earlier failure.
        if (!method()) host.hasThrown_ = true;
    };
    envFunctions_.ExceptionCheck = [](JNIEnv* env) -> jboolean {
        return hostOf(env).hasThrown_ ? JNI_TRUE : JNI_FALSE;
    };
    envFunctions_.ExceptionClear = [](JNIEnv* env) { hostOf(env).hasThrown_ = false; };
    // FindClass hands out the host itself, so there is no reference to free.
    envFunctions_.DeleteLocalRef = [](JNIEnv*, jobject) {};
}

}  // namespace tamblo
