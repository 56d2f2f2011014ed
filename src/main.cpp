// zenoba2: the system in its window. The folder it is started in is its data home.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/screen_loop.h"
#include "runtime/runtime.h"
#include "runtime/sdl_backend.h"

int main() {
    try {
        // The window carries no title: the product's title line serves the printed hard copy.
        rt::Runtime runtime(std::make_unique<rt::SdlBackend>());
        zen::RunProgram(runtime);
        return 0;
    } catch (const rt::WindowClosed&) {
        // Closing the window is the user's way out, as key "9" of the main menu is.
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zenoba2: %s\n", e.what());
        return 1;
    }
}
