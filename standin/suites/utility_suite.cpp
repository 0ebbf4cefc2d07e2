#include "standin/suites/utility_suite.h"

#include "standin/suites/call_arguments.h"
#include "standin/suites/host_call.h"

namespace strata::standin {

namespace {

// Shows an alert: recorded as a message of kind "alert".
A_Err reportInfo(AEGP_PluginID pluginId, const A_char* info) {
    return hostCall(
        "AEGP_ReportInfo",
        [&](Host&) { return "plug-in " + std::to_string(pluginId) + ", " + describeText(info); },
        [&](Host& host) {
            host.addMessage({"alert", "", &required(info)});
        });
}

A_Err startUndoGroup(const A_char* undoName) {
    return hostCall(
        "AEGP_StartUndoGroup", [&](Host&) { return describeText(undoName); },
        [&](Host& host) { host.history().startGroup(&required(undoName)); });
}

// Ending a group that was never started is an error and a fault of the plug-in.
A_Err endUndoGroup() {
    return hostCall(
        "AEGP_EndUndoGroup", [](Host&) { return std::string(); },
        [](Host& host) {
            if (host.history().endGroup()) return;
            host.addFault("undo group not open", "an undo group was ended while none was open");
            refuse(A_Err_GENERIC);
        });
}

const AEGP_UtilitySuite7 kSuite = {reportInfo, startUndoGroup, endUndoGroup};

}  // namespace

const AEGP_UtilitySuite7& utilitySuite7() {
    return kSuite;
}

}  // namespace strata::standin
