/*
 * Opens a library in the constructor and looks functions up in it, keeping a text for each
 * failure.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* fileName) {
    m_handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        const char* why = dlerror();
        m_error = why != nullptr ? why : std::string(fileName) + " could not be opened";
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (m_handle == nullptr) return nullptr;
    // Clears an older error, so that the text read after a failed lookup belongs to this one.
    dlerror();
    void* found = dlsym(m_handle, name);
    if (found == nullptr) {
        const char* why = dlerror();
        m_error = why != nullptr ? why : std::string(name) + " is missing";
    }
    return found;
}

} // namespace engine
