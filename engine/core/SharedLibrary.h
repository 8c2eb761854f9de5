// A shared library opened by name at run time, for what only some running modes need.
#pragma once

#include <string>

namespace engine {

/// A library the program does not link but opens when a mode that needs it starts: the sound library in a
/// game someone hears, the image codecs in one that draws. Opened once, kept open for the process (its
/// functions may be called until the very end). A library or function that is missing leaves an error
/// text and null functions; the caller goes on without what it offers.
class SharedLibrary {
  public:
    /// Opens the library by its file name as the system's loader finds it ("libSDL2_mixer-2.0.so.0").
    explicit SharedLibrary(const char* fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool Loaded() const { return m_handle != nullptr; }
    /// Why the library or the last function asked for was not found; empty when all went well.
    const std::string& Error() const { return m_error; }

    /// Sets `function` to the library's function of that name; false (and null) when it is missing.
    template <class F> bool Find(const char* name, F& function) {
        function = reinterpret_cast<F>(Symbol(name));
        return function != nullptr;
    }

  private:
    void* Symbol(const char* name);
    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace engine
