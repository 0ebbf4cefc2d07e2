#pragma once
// The states of the host every entry of a module is driven in: no project, no active item, a
// footage item active, an empty composition, nothing selected, only cameras and lights selected,
// layers selected, 1000 layers selected, and projects of extreme stream values for the fuzz.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "standin/host/host.h"

namespace strata::app {

struct HostState {
    std::string name;
    std::function<void(standin::Host&)> setUp;  // sets the project and the selection
};

// The user-facing states, in order; the 1000-layer state last.
std::vector<HostState> hostStates();
// The states without the 1000-layer one, for checks that run every entry many times.
std::vector<HostState> smallHostStates();
// Compositions whose layers hold extreme but finite values (huge, zero and negative scales,
// a tiny zoom, coincident layers and cameras, gimbal-locked angles), all selected; `count`
// of them, drawn from the seed.
std::vector<HostState> extremeStates(std::uint64_t seed, int count);

}  // namespace strata::app
