/*
 * Builds a session's result as JSON from the host's state and writes it to disk. resultJson
 * gathers the scene, the history, messages, menus, palettes, faults and call counts.
 * saveResultFile writes the result through a temporary name, and removeResultFile clears a stale
 * result before a run. checkResultPath refuses a result path that points at one of the inputs.
 */
#include "app/result_file.h"

#include <fstream>
#include <system_error>

#include "standin/shell/shell_json.h"

namespace strata::app {

namespace {

using standin::Json;

Json stepsJson(const std::vector<standin::UndoStep>& steps) {
    Json out = Json::array();
    for (const standin::UndoStep& step : steps) {
        // Only each step's name and how many changes it holds are written, not the changes
        // themselves.
        out.push_back({{"name", step.name}, {"changes", step.changes.size()}});
    }
    return out;
}

Json messagesJson(const std::vector<standin::Message>& messages) {
    Json out = Json::array();
    for (const standin::Message& message : messages) {
        Json entry = {{"kind", message.kind}};
        // A caption is written only for message boxes; every kind of message gets its text.
        if (message.kind == "messageBox") entry["caption"] = message.caption;
        entry["text"] = message.text;
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

Json callsJson(const standin::Host& host) {
    Json out = Json::array();
    for (const standin::EntryCalls& entry : host.callCounts().entries()) {
        // Entries that made no calls into the host are left out.
        if (entry.calls == 0) continue;
        Json functions = Json::object();
        for (const auto& [function, n] : standin::CallCounts::byFunction(entry)) {
            functions[function] = n;
        }
        out.push_back({{"entry", entry.entry},
                       {"runs", entry.runs},
                       {"calls", entry.calls},
                       {"functions", std::move(functions)}});
    }
    return out;
}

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
            {"faults", faultsJson(host)},
            {"calls", callsJson(host)}};
}

void saveResultFile(const Json& result, const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    // Indented by two spaces and ended by a newline; removeResultFile recognises a result by the
    // start of exactly this text.
    const std::string text = result.dump(2) + '\n';
    // A name of its own beside the result, so that the rename stays on one file system.
    const fs::path temporary = fs::path(path).concat(".part");
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out << text;
        // Closing is checked too, because a write that fails only when the buffer is flushed shows
        // up there.
        if (out) out.close();
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        // On any failure the temporary file is removed. The same error code is reused for this
        // removal, so a failure to remove goes unreported.
        fs::remove(temporary, error);
        throw standin::FileError(path.string() + ": cannot be written");
    }
}

void removeResultFile(const std::filesystem::path& path) noexcept {
    // Only a file that begins as saveResultFile writes one: never a session, a scene or
    // anything else the user named by mistake.
    const std::string start = std::string("{\n  \"format\": \"") + kResultFormat + "\"";
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    std::string head(start.size(), '\0');
    {
        std::ifstream in(path, std::ios::binary);
        // A file shorter than the expected start fails this read and is kept.
        if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return;
    }
    if (head == start) std::filesystem::remove(path, error);
}

void checkResultPath(const std::filesystem::path& result,
                     const std::vector<std::filesystem::path>& inputs) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Comparing canonical forms catches a result that does not exist yet but reaches an input
    // through another spelling, such as "a/../in.json". In that case equivalent reports an error
    // and gives false.
    const fs::path target = fs::weakly_canonical(result, error);
    for (const fs::path& input : inputs) {
        std::error_code inputError;
        const bool same = fs::equivalent(result, input, inputError) ||
                          (!error && target == fs::weakly_canonical(input, inputError));
        if (same) {
            throw standin::FileError("--out " + result.string() + ": the result would overwrite " +
                                     input.string() + ", a file this run reads");
        }
    }
}

}  // namespace strata::app
