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

Json faultsJson(const standin::Host& host) {
    Json out = Json::array();
    for (const standin::Fault& fault : host.faults()) {
        out.push_back({{"entry", fault.entry}, {"kind", fault.kind}, {"text", fault.text}});
    }
    return out;
}

Json resultJson(const standin::Host& host) {
    return {{"format", kResultFormat},
            {"scene", host.sceneJson()},
            {"undo", stepsJson(host.history().undoSteps())},
            {"redo", stepsJson(host.history().redoSteps())},
            {"messages", messagesJson(host.messages())},
            {"menu", standin::menuJson(host.shell().menus())},
            {"palettes", standin::palettesJson(host.shell().dialogs())},
            {"faults", faultsJson(host)}};
}

void saveResultFile(const Json& result, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << result.dump(2) << '\n';
    if (!out) throw standin::FileError(path.string() + ": cannot be written");
}

}  // namespace strata::app
