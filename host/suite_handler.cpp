/*
 * Acquires host suites lazily by slot and releases them at destruction. Each accessor's slot
 * indexes kSuiteNames for the name and version, and acquire caches the pointer in suites_ after
 * the first success. The destructor releases only the slots that hold a pointer, in slot order. A
 * failed acquire throws SuiteError naming the suite and version, and leaves the slot empty, so it
 * is neither cached nor released later.
 */
#include "host/suite_handler.h"

#include "host/host_errors.h"

namespace strata {

namespace {

struct SuiteName {
    const char* name;
    int32_t version;
};

// Name and version of each slot, in the slots' order.
constexpr SuiteName kSuiteNames[] = {
    {kAEGPLayerSuite, kAEGPLayerSuiteVersion10},
    {kAEGPStreamSuite, kAEGPStreamSuiteVersion7},
    {kAEGPCompSuite, kAEGPCompSuiteVersion9},
    {kAEGPRegisterSuite, kAEGPRegisterSuiteVersion4},
    {kAEGPItemSuite, kAEGPItemSuiteVersion7},
    {kAEGPCommandSuite, kAEGPCommandSuiteVersion1},
    {kAEGPUtilitySuite, kAEGPUtilitySuiteVersion7},
    {kAEGPCollectionSuite, kAEGPCollectionSuiteVersion2},
    {kADMDialogSuite, kADMDialogSuiteVersion8},
    {kADMDialogGroupSuite, kADMDialogGroupSuiteVersion3},
    {kADMItemSuite, kADMItemSuiteVersion8},
    {kADMListSuite, kADMListSuiteVersion3},
    {kADMEntrySuite, kADMEntrySuiteVersion5},
    {kADMNotifierSuite, kADMNotifierSuiteVersion2},
};

}  // namespace

SuiteHandler::SuiteHandler(const SPBasicSuite* hostSuite) : basicSuite_(hostSuite) {
    if (basicSuite_ == nullptr) throw SuiteError("basic suite");
}

SuiteHandler::~SuiteHandler() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (suites_[slot] == nullptr) continue;
        const SuiteName& s = kSuiteNames[slot];
        basicSuite_->ReleaseSuite(s.name, s.version);  // a failed release is ignored
    }
}

const void* SuiteHandler::acquire(Slot slot) {
    // A cached slot returns at once, so each suite is acquired at most once per handler.
    if (suites_[slot] != nullptr) return suites_[slot];
    const SuiteName& s = kSuiteNames[slot];
    const void* suite = nullptr;
    const SPErr err = basicSuite_->AcquireSuite(s.name, s.version, &suite);
    if (err == kSPNoError && suite == nullptr) {
        // The host counts the suite as given even though no table came: give it back.
        basicSuite_->ReleaseSuite(s.name, s.version);
    }
    // Leaving suites_ untouched on failure keeps the destructor from releasing a suite the host
    // did not give.
    if (err != kSPNoError || suite == nullptr) {
        throw SuiteError(std::string(s.name) + " " + std::to_string(s.version));
    }
    suites_[slot] = suite;
    return suite;
}

}  // namespace strata
