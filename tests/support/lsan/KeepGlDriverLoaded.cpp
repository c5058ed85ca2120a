// Keeps the GL driver in memory once it is loaded, so the leak check at exit
// sees it. Mesa keeps some of its memory (a few hundred bytes per context) only
// in the driver's own static data; when SDL and EGL unload the driver, that
// memory looks leaked, and its allocation stacks point into unloaded code that
// no suppression can name. With the driver kept, that memory is reachable from
// loaded code and is not reported at all, while every allocation of ours is
// still checked. Only modules that make up the GL stack are kept; any other
// library unloads as usual.
//
// Preloaded (LD_PRELOAD) by the asan test preset, so the definition below comes
// before the C library's (and the sanitizer runtime's) for every caller.

#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {

bool IsGlModule(const char* path) {
    // The EGL and GLX dispatchers and vendors, GL ES, and Mesa's drivers.
    const char* const parts[] = {"/dri/",    "libgallium", "libEGL",  "libGLX",
                                 "libGL.so", "libGLES",    "libglapi"};
    for (const char* part : parts) {
        if (std::strstr(path, part)) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int dlclose(void* handle) {
    using Close = int (*)(void*);
    static const Close next = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* module = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &module) == 0 && module && module->l_name &&
        IsGlModule(module->l_name)) {
        return 0; // stays loaded until the process ends
    }
    return next(handle);
}
