#include "standin/suites/basic_suite.h"

#include "standin_fixture.h"

namespace strata::standin {
namespace {

using BasicSuiteTest = StandinTest;

struct Request {
    const char* name;
    int32_t version;
};

// Acquires in one entry; the table, or null.
const void* acquire(Host& host, const Request& r, SPErr* error = nullptr) {
    // The seed is non-null so the checks can tell an out-pointer that was cleared from one left
    // untouched.
    const void* table = &host;  // must come back null when refused
    host.runEntry("acquire", [&] {
        SPBasicSuite* basic = host.basicSuite();
        const SPErr err = basic->AcquireSuite(r.name, r.version, &table);
        if (error != nullptr) *error = err;
        // Released only on success: releasing a suite that was refused would itself fail as not
        // held.
        if (err == kSPNoError) basic->ReleaseSuite(r.name, r.version);
    });
    return table;
}

TEST_F(BasicSuiteTest, ServesExactlyTheProjectAndShellSuitesByNameAndVersion) {
    const Request served[] = {{"AEGP Layer Suite", 10},     {"AEGP Stream Suite", 7},
                              {"AEGP Comp Suite", 9},       {"AEGP Item Suite", 7},
                              {"AEGP Collection Suite", 2}, {"AEGP Utility Suite", 7},
                              {"AEGP Command Suite", 1},    {"ADM Dialog Suite", 8}};
    for (const Request& r : served) {
        EXPECT_NE(acquire(host, r), nullptr) << r.name;
    }

    // Matching is exact: neighbouring versions, another letter case, a trailing space, the empty
    // name and a null name are all refused with kSPSuiteNotFoundError.
    const Request refused[] = {{"AEGP Layer Suite", 9},
                               {"AEGP Layer Suite", 11},
                               {"aegp layer suite", 10},
                               {"AEGP Layer Suite ", 10},
                               {"AEGP Command Suite", 2},
                               {"ADM Dialog Suite", 9},
                               {"", 0},
                               {nullptr, 10}};
    for (const Request& r : refused) {
        SPErr error = kSPNoError;
        EXPECT_EQ(acquire(host, r, &error), nullptr) << (r.name ? r.name : "null");
        EXPECT_EQ(error, kSPSuiteNotFoundError);
    }
    // Every served acquire was paired with its release, so no suite-held fault is expected.
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(BasicSuiteTest, FurtherSuitesJoinWithOneAdd) {
    static const int kTable = 0;
    // Added under version 3 only; asking for version 2 then finds nothing.
    host.suites().add("Other Suite", 3, &kTable);
    EXPECT_EQ(acquire(host, {"Other Suite", 3}), &kTable);
    EXPECT_EQ(acquire(host, {"Other Suite", 2}), nullptr);
}

TEST_F(BasicSuiteTest, RefusesSuitesItIsToldToRefuse) {
    host.injection().refuseSuite("AEGP Stream Suite");
    host.injection().refuseSuite("AEGP Layer Suite", 10);
    EXPECT_EQ(acquire(host, {"AEGP Stream Suite", 7}), nullptr);
    EXPECT_EQ(acquire(host, {"AEGP Layer Suite", 10}), nullptr);
    // The comp suite, named in neither refusal, is still served.
    EXPECT_NE(acquire(host, {"AEGP Comp Suite", 9}), nullptr);

    // The plug-in side turns the refusal into its suite error.
    entry([](SuiteHandler& suites) { EXPECT_THROW(suites.stream(), SuiteError); });
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(BasicSuiteTest, ReleasingWhatIsNotHeldIsAnError) {
    host.runEntry("release", [&] {
        SPBasicSuite* basic = host.basicSuite();
        const void* table = nullptr;
        // Release is checked against what is held for that exact name and version: it fails before
        // the acquire, for version 6, and after the one hold is given back.
        EXPECT_EQ(basic->ReleaseSuite("AEGP Item Suite", 7), kSPSuiteNotFoundError);
        ASSERT_EQ(basic->AcquireSuite("AEGP Item Suite", 7, &table), kSPNoError);
        EXPECT_EQ(basic->ReleaseSuite("AEGP Item Suite", 6), kSPSuiteNotFoundError);
        EXPECT_EQ(basic->ReleaseSuite("AEGP Item Suite", 7), kSPNoError);
        EXPECT_EQ(basic->ReleaseSuite("AEGP Item Suite", 7), kSPSuiteNotFoundError);
        EXPECT_TRUE(basic->IsEqual("AEGP Item Suite", "AEGP Item Suite"));
        // A null name compares as unequal rather than failing.
        EXPECT_FALSE(basic->IsEqual("AEGP Item Suite", nullptr));
    });
}

TEST_F(BasicSuiteTest, OutsideAHostEntryNothingIsServed) {
    SPBasicSuite* basic = host.basicSuite();
    const void* table = &host;
    // Outside an entry, the out-pointer is cleared as well as an error being returned.
    EXPECT_NE(basic->AcquireSuite("AEGP Item Suite", 7, &table), kSPNoError);
    EXPECT_EQ(table, nullptr);
    // A table kept from an entry works only inside one.
    const auto* items = static_cast<const AEGP_ItemSuite7*>(acquire(host, {"AEGP Item Suite", 7}));
    AEGP_ItemH item = nullptr;
    // The kept table still exists, but its functions return A_Err_GENERIC until an entry is
    // running again.
    EXPECT_EQ(items->AEGP_GetActiveItem(&item), A_Err_GENERIC);
    host.runEntry("again", [&] { EXPECT_EQ(items->AEGP_GetActiveItem(&item), A_Err_NONE); });
    EXPECT_NE(item, nullptr);
}

}  // namespace
}  // namespace strata::standin
