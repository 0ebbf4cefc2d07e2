// The three plug-in modules as built, loaded into the stand-in host with its shell services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "shell_host.h"
#include "standin/modules/plugin_module.h"
#include "standin/scene/scene_reader.h"
#ifndef _WIN32
#include "standin/modules/elf_file.h"
#endif

namespace strata::test {
namespace {

using standin::Dialog;
using standin::PluginModule;

// The plug-in directory and file suffix come from build-time macros.
const std::filesystem::path kPluginDir = STRATA_PLUGIN_DIR;

std::unique_ptr<PluginModule> openModule(const std::string& name) {
    return PluginModule::open(kPluginDir / (name + STRATA_PLUGIN_SUFFIX));
}

// A module name together with the palette position and size that the module shows its palette at.
struct ModulePlace {
    const char* name;
    int x;
    int y;
    int width;
    int height;
};

const ModulePlace kModules[] = {
    {"Strata Transform", 400, 200, 181, 475},
    {"Strata Align", 200, 200, 210, 325},
    {"Strata Depth", 600, 200, 274, 126},
};

// A composition (item 10, active) with a camera and two selected 3D solids.
standin::Project compProject() {
    return standin::readScene(standin::Json::parse(R"({
      "format": "strata-scene/1", "activeItem": 10,
      "items": [
        { "id": 1, "type": "footage", "name": "Logo.png", "width": 100, "height": 50 },
        { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 480,
          "selection": [ { "layer": 2 }, { "layer": 3 } ],
          "layers": [
            { "id": 1, "name": "Camera 1", "kind": "camera", "autoOrient": true,
              "position": [320, 240, -888.889], "zoom": 888.889 },
            { "id": 2, "name": "Left", "kind": "av", "source": 1, "threeD": true,
              "position": [100, 200, 0] },
            { "id": 3, "name": "Right", "kind": "av", "source": 1, "threeD": true,
              "position": [400, 240, 0] } ] } ] })"),
                              "comp.json");
}

class PluginModulesTest : public testing::Test {
  protected:
    // Every fixture host starts with the same composition project loaded.
    PluginModulesTest() { h.host.setProject(compProject()); }

    void startModule(const PluginModule& module, AEGP_PluginID id) {
        // Because this ASSERT sits in a void helper, a failure returns only from the helper and
        // the calling test carries on.
        ASSERT_EQ(h.start(module.entry(), id), A_Err_NONE) << module.pipl().name;
    }
    const standin::CommandState& menu(const std::string& name) const { return *h.menuState(name); }
    void showMenus() {
        for (const standin::HostEntry& call : h.showMenus()) {
            EXPECT_EQ(call.result, A_Err_NONE);
        }
    }
    void drag(const std::string& name, int x, int y) {
        Dialog& dialog = h.shell.dialogs().dialog(h.palette(name)->handle);
        dialog.x = x;
        dialog.y = y;
        dialog.width += 30;
        dialog.height -= 20;
    }

    ShellHost h;
};

void expectAt(const Dialog& dialog, const ModulePlace& place) {
    EXPECT_EQ(dialog.x, place.x) << place.name;
    EXPECT_EQ(dialog.y, place.y) << place.name;
    EXPECT_EQ(dialog.width, place.width) << place.name;
    EXPECT_EQ(dialog.height, place.height) << place.name;
}

TEST_F(PluginModulesTest, EachModuleExportsOnlyItsEntryAndTogglesItsPaletteAtItsPlace) {
    for (const ModulePlace& place : kModules) {
        // Each module gets a fresh host, so menus and dialogs from one module do not mix with
        // those of the others.
        ShellHost host;
        host.host.setProject(compProject());
        const auto module = openModule(place.name);
        // The entry point must be the one and only exported symbol.
        EXPECT_EQ(module->exportedSymbols(), std::vector<std::string>{"KeyframerMain"});
        EXPECT_EQ(module->pipl().name, place.name);
        // The entry keeps what it needs and leaves the global reference as the host set it.
        int hostsOwn = 0;
        const auto marker = reinterpret_cast<AEGP_GlobalRefcon>(&hostsOwn);
        AEGP_GlobalRefcon global = marker;
        const A_Err started = host.entry("KeyframerMain", [&] {
            return module->entry()(host.host.basicSuite(), 1, 0, "path", "resource path", 1,
                                   &global);
        });
        ASSERT_EQ(started, A_Err_NONE) << place.name;
        // After a successful start, the global reference still holds the value the host put there.
        EXPECT_EQ(global, marker) << place.name;
        const standin::MenuEntry* entry = host.shell.menus().find(place.name);
        ASSERT_NE(entry, nullptr) << place.name;
        EXPECT_EQ(entry->menu, 9) << place.name;

        // Choosing the menu command creates the palette and shows it; the first hook call must
        // succeed.
        EXPECT_EQ(host.choose(place.name).calls.at(0).result, A_Err_NONE) << place.name;
        const Dialog* palette = host.palette(place.name);
        ASSERT_NE(palette, nullptr) << place.name;
        EXPECT_TRUE(palette->visible) << place.name;
        EXPECT_EQ(palette->groupName, "Korvane") << place.name;
        expectAt(*palette, place);
        host.showMenus();
        EXPECT_TRUE(host.menuState(place.name)->checked) << place.name;

        Dialog& moved = host.shell.dialogs().dialog(palette->handle);
        moved.x = 5;
        moved.y = 7;
        moved.width = 1000;
        host.choose(place.name);
        EXPECT_FALSE(palette->visible) << place.name;
        // Hiding the palette puts it back at its place even though it had been moved.
        expectAt(*palette, place);
        host.showMenus();
        EXPECT_FALSE(host.menuState(place.name)->checked) << place.name;

        // An off-screen position is also corrected when the palette is shown again.
        moved.x = -300;
        host.choose(place.name);
        EXPECT_TRUE(palette->visible) << place.name;
        expectAt(*palette, place);
        EXPECT_TRUE(host.alerts().empty()) << place.name;
        EXPECT_TRUE(host.faults().empty()) << place.name << ": " << host.faults().front();
    }
}

TEST_F(PluginModulesTest, TwoModulesLoadedTogetherKeepSeparateGlobals) {
    const auto depth = openModule("Strata Depth");
    const auto align = openModule("Strata Align");
    startModule(*depth, 1);
    startModule(*align, 2);
    const standin::MenuEntry* depthEntry = h.shell.menus().find("Strata Depth");
    const standin::MenuEntry* alignEntry = h.shell.menus().find("Strata Align");
    ASSERT_NE(depthEntry, nullptr);
    ASSERT_NE(alignEntry, nullptr);
    // Each module registers its own menu command.
    EXPECT_NE(depthEntry->command, alignEntry->command);

    // Each command reaches both command hooks; only its own plug-in answers it.
    const standin::CommandRun first = h.choose("Strata Depth");
    // Two calls show that the command reached both plug-ins' hooks.
    EXPECT_EQ(first.calls.size(), 2U);
    EXPECT_TRUE(first.handled);
    // Only the chosen plug-in creates a dialog; Align has none until its own command is chosen.
    EXPECT_EQ(h.shell.dialogs().dialogs().size(), 1U);
    ASSERT_NE(h.palette("Strata Depth"), nullptr);
    EXPECT_EQ(h.palette("Strata Align"), nullptr);

    h.choose("Strata Align");
    ASSERT_NE(h.palette("Strata Align"), nullptr);
    EXPECT_TRUE(h.palette("Strata Depth")->visible);
    EXPECT_TRUE(h.palette("Strata Align")->visible);

    // Toggling Depth hides only its own palette and leaves Align's shown.
    h.choose("Strata Depth");
    EXPECT_FALSE(h.palette("Strata Depth")->visible);
    EXPECT_TRUE(h.palette("Strata Align")->visible);
    showMenus();
    EXPECT_FALSE(menu("Strata Depth").checked);
    EXPECT_TRUE(menu("Strata Align").checked);
    // Hiding a palette does not destroy it, so both dialogs still exist.
    EXPECT_EQ(h.shell.dialogs().dialogs().size(), 2U);
    EXPECT_TRUE(h.faults().empty()) << h.faults().front();
}

TEST_F(PluginModulesTest, AModuleLoadedAgainStartsWithoutAPalette) {
    {
        const auto depth = openModule("Strata Depth");
        startModule(*depth, 1);
        h.choose("Strata Depth");
        ASSERT_NE(h.palette("Strata Depth"), nullptr);
    }
    // A new host, together with a fresh start of the module, must create and show a new palette
    // when the command is chosen.
    ShellHost again;
    again.host.setProject(compProject());
    const auto depth = openModule("Strata Depth");
    ASSERT_EQ(again.start(depth->entry(), 1), A_Err_NONE);
    again.choose("Strata Depth");
    ASSERT_NE(again.palette("Strata Depth"), nullptr);
    EXPECT_TRUE(again.palette("Strata Depth")->visible);
    EXPECT_TRUE(again.faults().empty()) << again.faults().front();
}

// A push button runs its action whatever the notifier: "Apply" of Strata Depth, told of
// something other than a user change, still moves the selected layers in one undo step.
TEST_F(PluginModulesTest, APushButtonRunsItsActionForAnyNotifier) {
    const auto depth = openModule("Strata Depth");
    startModule(*depth, 1);
    h.choose("Strata Depth");
    const Dialog* palette = h.palette("Strata Depth");
    ASSERT_NE(palette, nullptr);
    standin::ObjectHandle apply = 0;
    // The palette's last push button is taken as Apply; its identifier is checked to be 3.
    for (const standin::DialogItem& item : palette->items) {
        if (item.kind == standin::ItemKind::pushButton) apply = item.handle;
    }
    ASSERT_NE(apply, 0U);
    EXPECT_EQ(h.shell.dialogs().item(apply).id, 3);
    // A bounds-changed notification, not a user change, is sent to the button.
    h.notify(apply, "ADM Bounds Changed Notifier");
    // Exactly one undo step, named "StrataDepth", shows the action ran once.
    ASSERT_EQ(h.host.history().undoSteps().size(), 1U);
    EXPECT_EQ(h.host.history().undoSteps().front().name, "StrataDepth");
    EXPECT_TRUE(h.faults().empty()) << h.faults().front();
}

#ifndef _WIN32
// Reads the whole module file, parses it as ELF and returns the bytes of its ".strata_version"
// section, or an empty string when that section is missing, so a missing section fails the
// comparison.
std::string versionBlockOf(const std::string& name) {
    std::ifstream in(kPluginDir / (name + STRATA_PLUGIN_SUFFIX), std::ios::binary);
    const standin::ElfFile elf(
        {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    const auto section = elf.section(".strata_version");
    return section ? std::string(section->begin(), section->end()) : std::string();
}

TEST(PluginModuleFiles, EachModuleCarriesItsVersionBlock) {
    for (const ModulePlace& place : kModules) {
        // The block holds three newline-ended lines, and only the description, which is the
        // module's name, differs between modules.
        EXPECT_EQ(versionBlockOf(place.name), std::string("FileVersion=1, 5, 1, 0\n"
                                                          "ProductVersion=1, 5, 1, 0\n"
                                                          "FileDescription=") +
                                                  place.name + "\n");
    }
}
#endif

}  // namespace
}  // namespace strata::test
