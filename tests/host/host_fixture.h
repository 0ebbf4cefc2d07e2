#pragma once
// The host-side tests run against the stand-in host: a scene loaded from its text, every call
// made inside one host entry, and the faults the host recorded read back afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/suite_handler.h"
#include "standin/host/host.h"
#include "standin/scene/scene_reader.h"

namespace strata {

inline constexpr AEGP_PluginID kTestPlugin = 7;

class HostTest : public ::testing::Test {
  protected:
    void load(const std::string& sceneText) {
        host.setProject(standin::readScene(standin::Json::parse(sceneText), "test.json"));
    }

    // Runs f(SuiteHandler&) as one host entry, as a hook would.
    template <typename F>
    void entry(F&& f) {
        host.runEntry("test entry", [&] {
            SuiteHandler suites(host.basicSuite());
            f(suites);
        });
    }

    // Runs f() as one host entry; f builds its own handlers.
    template <typename F>
    decltype(auto) call(F&& f) {
        return host.runEntry("test entry", f);
    }

    std::vector<std::string> faultKinds() const {
        std::vector<std::string> kinds;
        for (const standin::Fault& fault : host.faults()) {
            kinds.push_back(fault.kind);
        }
        return kinds;
    }

    bool anyCallOnUnknownHandle() const {
        for (const standin::CallRecord& c : host.calls().calls()) {
            if (c.arguments.find("unknown handle") != std::string::npos) return true;
        }
        return false;
    }

    standin::Project& project() { return host.project(); }

    standin::Host host;
};

}  // namespace strata
