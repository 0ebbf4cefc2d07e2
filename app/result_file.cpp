#include "app/result_file.h"

#include <fstream>

#include "standin/shell/shell_json.h"

namespace strata::app {

namespace {

using standin::Json;

Json stepsJson(const std::vector<standin::UndoStep>& steps) {
    Json out = Json::array();
    for (const standin::UndoStep& step : steps) {
        out.push_back({{"name", step.name}, {"changes", step.changes.size()}});
    }
    return out;
}

Json messagesJson(const std::vector<standin::Message>& messages) {
    Json out = Json::array();
    for (const standin::Message& message : messages) {
        Json entry = {{"kind", message.kind}};
        if (message.kind == "messageBox") entry["caption"] = message.caption;
        entry["text"] = message.text;
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

Json faultsJson(const PluginHost& host) {
    Json out = Json::array();
    for (const standin::Fault& fault : host.host().faults()) {
        out.push_back({{"entry", fault.entry}, {"kind", fault.kind}, {"text", fault.text}});
    }
    for (const std::string& fault : host.shell().faults()) {
        out.push_back({{"entry", ""}, {"kind", "shell"}, {"text", fault}});
    }
    return out;
}

Json resultJson(const PluginHost& host) {
    // The shell's writers build plain JSON; the result keeps its keys in the order written.
    return {{"format", kResultFormat},
            {"scene", host.host().sceneJson()},
            {"undo", stepsJson(host.host().history().undoSteps())},
            {"redo", stepsJson(host.host().history().redoSteps())},
            {"messages", messagesJson(host.host().messages())},
            {"menu", Json::parse(standin::menuJson(host.shell().menus()).dump())},
            {"palettes", Json::parse(standin::palettesJson(host.shell().dialogs()).dump())},
            {"faults", faultsJson(host)}};
}

void saveResultFile(const Json& result, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << result.dump(2) << '\n';
    if (!out) throw standin::FileError(path.string() + ": cannot be written");
}

}  // namespace strata::app
