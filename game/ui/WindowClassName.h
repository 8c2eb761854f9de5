// The class name of a window type, which is also its window name and resource name.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

/// "LoadingWindow" for LoadingWindow: the name windows are opened, closed and loaded by.
template <class T>
const std::string& WindowClassName() {
    static const std::string name = [] {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string n = (status == 0 && demangled != nullptr) ? demangled : typeid(T).name();
        std::free(demangled);
        return n;
    }();
    return name;
}
