#pragma once
// The shell services the C function tables act on. A C function carries no context, so the
// host binds its services here for as long as a plug-in may call back into them. This pointer
// is the stand-in's one global: it is set only by a ShellBinding, which restores the previous
// binding when it ends, so bindings nest. The host calls plug-ins one at a time on one thread.

namespace strata::standin {

class ShellServices;

// The bound services, or null when none are bound.
ShellServices* currentShellServices();

class ShellBinding {
  public:
    explicit ShellBinding(ShellServices& services);
    ~ShellBinding();
    ShellBinding(const ShellBinding&) = delete;
    ShellBinding& operator=(const ShellBinding&) = delete;

  private:
    ShellServices* previous_;
};

}  // namespace strata::standin
