// Every suite the host serves, refused by name (a host without it) and in the version served (a
// host with only an older or a newer one): the module must start, and every entry run, with a
// clean error at most: no fault recorded, no failure of the host.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/validate/checks.h"
#include "app/validate/host_states.h"
#include "app/validate/module_entries.h"

namespace strata::app {

namespace {

// The problems of one run with the refusal set up before the module loads.
std::vector<std::string> refusedRun(const ModuleUnderTest& module, const HostState& base,
                                    const std::function<void(standin::Host&)>& refuse) {
    std::vector<std::string> problems;
    const HostState state = {base.name, [&](standin::Host& host) {
                                 base.setUp(host);
                                 refuse(host);
                             }};
    try {
        const auto host = startedHost(module, state);
        for (const standin::Fault& fault : host->faults()) {
            problems.push_back(fault.entry + ": " + fault.kind + ": " + fault.text);
        }
        for (const ModuleEntry& entry : moduleEntries(*host)) {
            const std::string problem = runModuleEntry(*host, entry);
            if (!problem.empty()) problems.push_back(entry.name + ": " + problem);
        }
    } catch (const std::exception& e) {
        problems.push_back(std::string("the host failed: ") + e.what());
    }
    return problems;
}

}  // namespace

CheckOutcome checkRefusedSuites(const ModuleUnderTest& module, const CheckSettings&) {
    CheckOutcome outcome;
    standin::Host plain;
    const std::vector<std::pair<std::string, int32_t>> served = plain.suites().served();
    const HostState state = smallHostStates().back();  // layers selected
    int runs = 0;
    int unclean = 0;
    for (const auto& [name, version] : served) {
        const std::pair<std::string, std::function<void(standin::Host&)>> refusals[] = {
            {name + " refused", [&](standin::Host& h) { h.injection().refuseSuite(name); }},
            {name + " version " + std::to_string(version) + " refused",
             [&](standin::Host& h) { h.injection().refuseSuite(name, version); }},
        };
        for (const auto& [what, refuse] : refusals) {
            ++runs;
            const std::vector<std::string> problems = refusedRun(module, state, refuse);
            if (problems.empty()) continue;
            ++unclean;
            for (const std::string& problem : problems) {
                outcome.problems.push_back(what + ": " + problem);
            }
        }
    }
    outcome.figure = std::to_string(unclean) + " unclean of " + std::to_string(runs) +
                     " runs with a suite refused (" + std::to_string(served.size()) +
                     " suites, by name and by version)";
    outcome.passed = unclean == 0;
    return outcome;
}

}  // namespace strata::app
