// Stands in for the host activity. It loads the game as a Java virtual machine would, and answers
// the JNI calls of the game's bridge from a table of named methods. A method that fails throws, as
// a Java one would, which is how the game learns of it.
#pragma once

#include <jni.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace tamblo {

class HostStandIn {
public:
    struct Folders {
        // Where the game writes the picture to be kept, and where its copies go.
        std::filesystem::path writable;
        std::filesystem::path pictures;
    };
    using Report = std::function<void(const std::string& method)>;

    HostStandIn(const Folders& folders, Report onCall);
    HostStandIn(const HostStandIn&) = delete;
    HostStandIn& operator=(const HostStandIn&) = delete;
    ~HostStandIn();

private:
    // Each says whether it worked.
    using Methods = std::map<std::string, std::function<bool()>>;

    // JNI hands each function the object that it was called on, and that leads back here.
    template <class Interface>
    struct Face : Interface {
        HostStandIn* host;
    };
    template <class Interface>
    static HostStandIn& hostOf(Interface* face) {
        return *static_cast<Face<Interface>*>(face)->host;
    }

    void fillFunctionTables();

    Methods methods_;
    Report onCall_;
    bool hasThrown_ = false;
    JNIInvokeInterface_ vmFunctions_{};
    JNINativeInterface_ envFunctions_{};
    Face<JavaVM> vm_{{&vmFunctions_}, this};
    Face<JNIEnv> env_{{&envFunctions_}, this};
};

}  // namespace tamblo
