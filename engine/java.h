// The way in from the host. Loading the library calls JNI_OnLoad, which keeps the virtual machine
// and calls the game's entry point; JNI_OnUnload forgets the machine again.
#pragma once

#include <jni.h>

namespace tamblo {

// Null while no host has loaded the library.
JavaVM* javaVM();

// Defined by the game. It creates the Application.
void NativeEntryPoint(JNIEnv* env);

}  // namespace tamblo
