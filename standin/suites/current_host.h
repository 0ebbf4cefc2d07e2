#pragma once
// The host the suites work on. A C function table carries no context, so the stand-in's suite
// functions find their host through this one pointer, the only global of the stand-in. A
// CurrentHostBinding sets it for the duration of a host entry (the host calling a plug-in) and
// restores what was there before; outside every entry it is null, and a suite function called
// then returns an error.

namespace strata::standin {

class Host;

Host* currentHost();

class CurrentHostBinding {
  public:
    explicit CurrentHostBinding(Host& host);
    ~CurrentHostBinding();
    CurrentHostBinding(const CurrentHostBinding&) = delete;
    CurrentHostBinding& operator=(const CurrentHostBinding&) = delete;

  private:
    Host* previous_;
};

}  // namespace strata::standin
