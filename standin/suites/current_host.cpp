#include "standin/suites/current_host.h"

namespace strata::standin {

namespace {

// See current_host.h: set only while a host entry runs.
Host* boundHost = nullptr;

}  // namespace

Host* currentHost() {
    return boundHost;
}

CurrentHostBinding::CurrentHostBinding(Host& host) : previous_(boundHost) {
    boundHost = &host;
}

CurrentHostBinding::~CurrentHostBinding() {
    boundHost = previous_;
}

}  // namespace strata::standin
