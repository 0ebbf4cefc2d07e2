/*
 * Tests how SuiteHandler manages host suites. A suite is acquired by exact name and version only
 * when its accessor is first used, and only once. All acquired suites are released in
 * kReleaseOrder's order when the handler goes away. The fixture serves every suite in the table so
 * that acquisition can succeed, and the recorded call arguments are read back to compare
 * acquisitions with releases. A refused suite or a missing table must raise SuiteError with code
 * 512 and release only what was already acquired.
 */
#include "host/suite_handler.h"

#include <algorithm>
#include <optional>

#include "host/host_errors.h"
#include "host_fixture.h"

namespace strata {
namespace {

struct SuiteRow {
    const char* name;
    int32_t version;
};

// Every suite with an accessor, in the order the handler releases them.
constexpr SuiteRow kReleaseOrder[] = {
    {"AEGP Layer Suite", 10},      {"AEGP Stream Suite", 7},     {"AEGP Comp Suite", 9},
    {"AEGP Register Suite", 4},    {"AEGP Item Suite", 7},       {"AEGP Command Suite", 1},
    {"AEGP Utility Suite", 7},     {"AEGP Collection Suite", 2}, {"ADM Dialog Suite", 8},
    {"ADM Dialog Group Suite", 3}, {"ADM Item Suite", 8},        {"ADM List Suite", 3},
    {"ADM Entry Suite", 5},        {"ADM Notifier Suite", 2},
};

std::string described(const SuiteRow& row) {
    return "\"" + std::string(row.name) + "\" " + std::to_string(row.version);
}

class SuiteHandlerTest : public HostTest {
  protected:
    SuiteHandlerTest() {
        // The project suites are the stand-in's; the others only need to be served.
        static const int kTable = 0;
        for (const SuiteRow& row : kReleaseOrder) {
            if (host.suites().find(row.name, row.version) == nullptr) {
                host.suites().add(row.name, row.version, &kTable);
            }
        }
    }

    // The arguments of the operation's calls, from the call numbered first on.
    std::vector<std::string> argumentsOf(const char* operation, std::size_t first = 0) const {
        std::vector<std::string> args;
        const std::vector<standin::CallRecord>& calls = host.calls().calls();
        // The call log is not cleared between cases, so first limits the result to calls made
        // after a given point.
        for (std::size_t i = first; i < calls.size(); ++i) {
            if (calls[i].operation == operation) args.push_back(calls[i].arguments);
        }
        return args;
    }
};

// Uses every accessor, last suite first.
void useAll(SuiteHandler& s) {
    // The accessors are called in reverse table order, so acquisition order is the reverse of the
    // table. A release order that then matches kReleaseOrder shows that release follows the table,
    // not the order of use.
    s.notifier(), s.entry(), s.list(), s.admItem(), s.dialogGroup(), s.dialog();
    s.collection(), s.utility(), s.command(), s.item(), s.registration(), s.comp();
    s.stream(), s.layer();
}

TEST_F(SuiteHandlerTest, ANullBasicSuiteIsASuiteError) {
    try {
        SuiteHandler suites(nullptr);
        FAIL() << "no error";
    } catch (const SuiteError& e) {
        // This is the same code expected below for a refused suite.
        EXPECT_EQ(e.code(), 512);
    }
}

TEST_F(SuiteHandlerTest, AcquiresByExactNameAndVersionAndReleasesInTableOrder) {
    call([&] {
        SuiteHandler suites(host.basicSuite());
        useAll(suites);
        useAll(suites);  // a second use acquires nothing more
    });
    std::vector<std::string> expected;
    for (const SuiteRow& row : kReleaseOrder) {
        expected.push_back(described(row));
    }
    // Acquisition follows the order of use, so both lists are sorted before they are compared. The
    // equal count shows each suite was acquired once despite two rounds of use.
    std::vector<std::string> acquired = argumentsOf("AcquireSuite");
    EXPECT_EQ(acquired.size(), expected.size());
    std::sort(acquired.begin(), acquired.end());
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(acquired, sorted);
    EXPECT_EQ(argumentsOf("ReleaseSuite"), expected);
    for (const standin::CallRecord& c : host.calls().callsOf("ReleaseSuite")) {
        EXPECT_EQ(c.result, A_Err_NONE) << c.arguments;
    }
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(SuiteHandlerTest, AnUnusedHandlerAcquiresAndReleasesNothing) {
    call([&] { SuiteHandler suites(host.basicSuite()); });
    // Creating and destroying a handler with no accessor used records no host call at all.
    EXPECT_TRUE(host.calls().calls().empty());
}

TEST_F(SuiteHandlerTest, ARefusedSuiteIsASuiteErrorAndWhatWasAcquiredIsReleased) {
    // Both a refusal of every version and a refusal of version 2 alone are tried. Version 2 is the
    // one the handler asks for, so Collection is refused either way.
    const std::optional<int32_t> refusedVersions[] = {std::nullopt, 2};
    for (const std::optional<int32_t>& version : refusedVersions) {
        // Clearing the injections keeps the previous case's refusal from carrying over.
        host.injection().clear();
        const std::size_t first = host.calls().calls().size();
        if (version) {
            host.injection().refuseSuite("AEGP Collection Suite", *version);
        } else {
            host.injection().refuseSuite("AEGP Collection Suite");
        }
        A_Err code = A_Err_NONE;
        EXPECT_THROW(call([&] {
                         SuiteHandler suites(host.basicSuite());
                         suites.item(), suites.stream(), suites.layer();
                         try {
                             suites.collection();
                         } catch (const SuiteError& e) {
                             code = e.code();
                             throw;
                         }
                     }),
                     SuiteError);
        EXPECT_EQ(code, 512);
        // Item, Stream and Layer were acquired before the refusal and are released in table order.
        // The refused Collection suite is not released.
        EXPECT_EQ(argumentsOf("ReleaseSuite", first),
                  (std::vector<std::string>{"\"AEGP Layer Suite\" 10", "\"AEGP Stream Suite\" 7",
                                            "\"AEGP Item Suite\" 7"}));
    }
    EXPECT_TRUE(host.faults().empty());
}

// A host that reports success but hands over no table, and counts what is given back.
int emptyReleases = 0;
// Stands in for a host that reports success but writes a null table.
SPErr acquireNoTable(const char*, int32_t, const void** suite) {
    *suite = nullptr;
    return kSPNoError;
}
SPErr countRelease(const char*, int32_t) {
    ++emptyReleases;
    return kSPNoError;
}

TEST(SuiteHandler, ASuiteGivenWithoutATableIsASuiteErrorAndIsGivenBack) {
    const SPBasicSuite basic{acquireNoTable, countRelease, nullptr};
    emptyReleases = 0;
    {
        SuiteHandler suites(&basic);
        // The null table makes the utility accessor throw, and the suite the host reported as
        // acquired is released at once, before the handler is destroyed. Destroying the handler
        // must then not release it again.
        EXPECT_THROW(suites.utility(), SuiteError);
        EXPECT_EQ(emptyReleases, 1);
    }
    EXPECT_EQ(emptyReleases, 1);  // and not a second time
}

}  // namespace
}  // namespace strata
