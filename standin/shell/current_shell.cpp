/*
 * Keeps the bound shell services in one file-local pointer, which a ShellBinding sets and its
 * destructor puts back.
 */
#include "standin/shell/current_shell.h"

namespace strata::standin {

namespace {

ShellServices* current = nullptr;

}  // namespace

ShellServices* currentShellServices() {
    return current;
}

ShellBinding::ShellBinding(ShellServices& services) : previous_(current) {
    current = &services;
}

ShellBinding::~ShellBinding() {
    current = previous_;
}

}  // namespace strata::standin
