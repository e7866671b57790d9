/*
 * Hands out one shared do-nothing window, built on first use.
 */
#include "game/engine/null_window.h"

WindowOps& NullWindow() {
    static NullWindowOps window;
    return window;
}
