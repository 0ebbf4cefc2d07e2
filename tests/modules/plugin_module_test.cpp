/*
 * Opens fixture modules through PluginModule and LoadedLibrary and checks what they expose: the
 * PiPL name, the exported symbols and a callable entry. Two loaded copies keep separate globals,
 * and broken files are refused with messages that name the file. The expected entry results, 1001
 * then 1002 for id 1, show a count kept inside each module, so repeated calls reveal whether state
 * is shared.
 */
#include "standin/modules/plugin_module.h"

#include <gtest/gtest.h>

namespace strata::standin {
namespace {

const std::filesystem::path kFixtures = STRATA_FIXTURE_DIR;

// Appends the platform's module suffix, so the same fixture names serve on each system.
std::filesystem::path fixture(const std::string& name) {
    return kFixtures / (name + STRATA_PLUGIN_SUFFIX);
}

#ifdef _WIN32
const char* const kNotAModule = "it is not a Windows module";
#else
const char* const kNotAModule = "not an ELF file";
#endif

TEST(PluginModule, OpensAModuleAndFindsTheEntryItsPiplNames) {
    const auto module = PluginModule::open(fixture("Fixture Good"));
    EXPECT_EQ(module->pipl().name, "Fixture Good");
    EXPECT_EQ(module->exportedSymbols(), std::vector<std::string>{"KeyframerMain"});
    ASSERT_NE(module->entry(), nullptr);
    EXPECT_EQ(module->entry()(nullptr, 0, 0, "", "", 7, nullptr), 7001);
}

TEST(PluginModule, OpensAModuleNamedByItsFileInTheCurrentFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    // Moves the working folder so that a bare file name resolves there. It is restored before the
    // ASSERT, so a failed check cannot leave later tests in the fixture folder.
    std::filesystem::current_path(kFixtures);
    std::unique_ptr<PluginModule> module;
    EXPECT_NO_THROW(module =
                        PluginModule::open(std::string("Fixture Good") + STRATA_PLUGIN_SUFFIX));
    std::filesystem::current_path(before);
    ASSERT_TRUE(module);
    EXPECT_EQ(module->entry()(nullptr, 0, 0, "", "", 3, nullptr), 3001);
}

TEST(PluginModule, TwoModulesFromOneSourceKeepSeparateGlobals) {
    const auto good = PluginModule::open(fixture("Fixture Good"));
    const auto twin = PluginModule::open(fixture("Fixture Twin"));
    // Good's second call gives 1002 while Twin's first gives 2001, so each copy counts its own
    // calls instead of sharing one global.
    EXPECT_EQ(good->entry()(nullptr, 0, 0, "", "", 1, nullptr), 1001);
    EXPECT_EQ(good->entry()(nullptr, 0, 0, "", "", 1, nullptr), 1002);
    EXPECT_EQ(twin->entry()(nullptr, 0, 0, "", "", 2, nullptr), 2001);
}

TEST(PluginModule, RefusesBrokenModulesWithMessagesNamingTheFile) {
    struct Case {
        const char* file;
        const char* error;
    };
    const Case cases[] = {
        {"Missing", "there is no such file"},
        {"not-a-module", kNotAModule},
        {"Fixture No PiPL", "it has no PiPL"},
        {"Fixture No Entry", "does not export the entry point 'KeyframerMain'"},
#ifndef _WIN32
        {"Fixture Other Kind", "of kind '8BFM'"},
        {"Fixture Cut PiPL", "truncated in property 2 of 5"},
        // dlsym would find the C library's abort among the module's dependencies.
        {"Fixture Abort Entry", "does not export the entry point 'abort'"},
#endif
    };
    // open must throw ModuleError for every file. A return counts as a failure, and any other
    // exception escapes the loop and fails the test.
    for (const Case& c : cases) {
        try {
            PluginModule::open(fixture(c.file));
            ADD_FAILURE() << c.file << " was opened";
        } catch (const ModuleError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.error), std::string::npos) << message;
        }
    }
}

TEST(LoadedLibrary, FindsOnlyFunctionsTheModuleItselfDefines) {
    std::string error;
    const auto library = LoadedLibrary::load(fixture("Fixture Good"), error);
    ASSERT_TRUE(library) << error;
    EXPECT_NE(library->symbol("KeyframerMain"), nullptr);
    // These come from the C library the module links against, not from the module, so symbol must
    // return null for each.
    for (const char* elsewhere : {"abort", "free", "exit", "malloc"}) {
        EXPECT_EQ(library->symbol(elsewhere), nullptr) << elsewhere;
    }
}

}  // namespace
}  // namespace strata::standin
