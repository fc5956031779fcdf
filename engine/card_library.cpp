/*
 * Loads the card library on the first call to any export and binds that export by name with dlsym,
 * keeping each function pointer in its own static so the lookup runs once. The library handle is
 * opened once, from libraryPath(). A library that fails to open or a name that is not found shows
 * a message box and ends the program.
 */
#include "engine/card_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "engine/messages.h"
#include "engine/ports/message_box.h"
#include "engine/program_folder.h"

namespace cardlib {
namespace {

std::string& configuredPath() {
    static std::string path;
    return path;
}

[[noreturn]] void libraryMissing() {
    ports::messageBox().show(messages::kLibraryMissing, messages::kProgramTitle, ports::Buttons::Ok, ports::Icon::None);
    std::exit(EXIT_FAILURE);
}

void* libraryHandle() {
    // The path is read only here, on the first bind, so a later setLibraryPath has no effect on
    // the loaded library.
    static void* handle = dlopen(libraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) libraryMissing();
    return handle;
}

template <typename Function>
Function bind(const char* name) {
    void* address = dlsym(libraryHandle(), name);
    if (!address) libraryMissing();
    Function function;
    // A void pointer cannot be assigned to a function pointer, so its bytes are copied; the assert
    // makes sure both have the same size.
    static_assert(sizeof function == sizeof address);
    std::memcpy(&function, &address, sizeof function);
    return function;
}

}  // namespace

void setLibraryPath(std::string path) { configuredPath() = std::move(path); }

std::string libraryPath() {
    // An empty configured path means no path was set, so the default file is used.
    if (configuredPath().empty()) return (program_folder::LibraryFolder() / "libdexlin.so").string();
    return configuredPath();
}

#define CARDLIB_DEFINE(result, name, params, args)                          \
    result name params {                                                    \
        static const auto function = bind<result(*) params>(#name);         \
        return function args;                                               \
    }
DEXLIN_EXPORTS(CARDLIB_DEFINE)
#undef CARDLIB_DEFINE

}  // namespace cardlib
