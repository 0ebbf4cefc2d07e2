#pragma once
// Notification procedures return nothing to the dialog manager, so an error that ends one
// cannot go back as a result: the firewall catches it and the user is told in an alert. Each
// notification is one host entry: it builds one suite handler and hands it to the body.

#include <string>

#include "host/suite_handler.h"
#include "shell/entry_firewall.h"
#include "shell/plugin_globals.h"

namespace strata {

template <typename Body>
void runNotification(Body&& body) noexcept {
    firewall([&]() -> A_Err {
        SuiteHandler suites(basicSuite);
        const A_Err err = firewall([&] {
            body(suites);
            return A_Err_NONE;
        });
        if (err == A_Err_NONE) return A_Err_NONE;
        const std::string text = std::string(pluginText(kTextPluginName)) +
                                 ": the action stopped on host error " + std::to_string(err) + ".";
        return suites.utility()->AEGP_ReportInfo(pluginId, text.c_str());
    });
}

}  // namespace strata
