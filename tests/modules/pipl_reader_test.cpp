/*
 * Tests the PiPL builder against a hand-written byte table, checks that the built module file
 * carries exactly those bytes, and runs the reader over built lists and damaged ones. The table is
 * the shared reference. The builder must produce it and the module on disk must contain it. Each
 * malformed case is derived from it by overwriting one byte, filling a field with 0xFF or
 * truncating, so each expected error traces to one fault.
 */
#include "standin/modules/pipl_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/pipl_builder.h"
#include "standin/modules/system_module.h"

namespace strata::standin {
namespace {

// The PiPL of "Strata Depth", byte by byte: a header, then five properties, each a vendor code
// and a property code (both written reversed), an index, a length and the padded data.
// clang-format off
const std::vector<std::uint8_t> kStrataDepthPipl = {
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00,       // format 1, version 0, 5 props
    'M', 'I', 'B', '8', 'd', 'n', 'i', 'k', 0, 0, 0, 0, 4, 0, 0, 0,   // kind, 4 bytes
    'x', 'g', 'E', 'A',                                               //   AEgx
    'M', 'I', 'B', '8', 'e', 'm', 'a', 'n', 0, 0, 0, 0, 16, 0, 0, 0,  // name, 16 bytes
    12, 'S', 't', 'r', 'a', 't', 'a', ' ', 'D', 'e', 'p', 't', 'h', 0, 0, 0,
    'M', 'I', 'B', '8', 'g', 't', 'a', 'c', 0, 0, 0, 0, 16, 0, 0, 0,  // category, 16 bytes
    14, 'G', 'e', 'n', 'e', 'r', 'a', 'l', ' ', 'P', 'l', 'u', 'g', 'i', 'n', 0,
    'M', 'I', 'B', '8', 's', 'r', 'e', 'v', 0, 0, 0, 0, 4, 0, 0, 0,   // version, 4 bytes
    0x00, 0x00, 0x03, 0x00,                                           //   3 << 16
    'M', 'I', 'B', '8', '6', '8', 'x', 'w', 0, 0, 0, 0, 16, 0, 0, 0,  // entry point, 16 bytes
    'K', 'e', 'y', 'f', 'r', 'a', 'm', 'e', 'r', 'M', 'a', 'i', 'n', 0, 0, 0,
};
// clang-format on

TEST(PiplBuilder, StrataDepthBytesMatchTheHandWrittenTable) {
    EXPECT_EQ(buildPipl("Strata Depth"), kStrataDepthPipl);
}

TEST(PiplBuilder, TheBuiltStrataDepthModuleCarriesTheseBytes) {
    // An empty error string means the file was read; only then must its PiPL section be present
    // and equal the table.
    const ModuleFileContents file =
        readModuleFile(std::filesystem::path(STRATA_PLUGIN_DIR) /
                       (std::string("Strata Depth") + STRATA_PLUGIN_SUFFIX));
    ASSERT_EQ(file.error, "");
    ASSERT_TRUE(file.pipl);
    EXPECT_EQ(*file.pipl, kStrataDepthPipl);
}

TEST(PiplBuilder, NameLengthIsPaddedToAMultipleOfFour) {
    // "Strata Align" and "Strata Transform": 1 + 12 -> 16 and 1 + 16 -> 20 bytes.
    EXPECT_EQ(buildPipl("Strata Align").size(), kStrataDepthPipl.size());
    EXPECT_EQ(buildPipl("Strata Transform").size(), kStrataDepthPipl.size() + 4);
    // A 256-character name cannot be counted by the single length byte, whose largest value is
    // 255, so the builder throws.
    EXPECT_THROW(buildPipl(std::string(256, 'x')), std::length_error);
}

TEST(PiplReader, ReadsWhatTheBuilderWrites) {
    for (const char* name : {"Strata Transform", "Strata Align", "Strata Depth", ""}) {
        const PiplReadResult r = readPipl(buildPipl(name));
        ASSERT_TRUE(r.info) << r.error;
        EXPECT_EQ(r.info->kind, "AEgx");
        EXPECT_EQ(r.info->name, name);
        EXPECT_EQ(r.info->category, "General Plugin");
        EXPECT_EQ(r.info->version, 196608u);
        EXPECT_EQ(r.info->entryPoint, "KeyframerMain");
    }
}

// Takes the vector by value so that each case alters its own copy and the reference table stays
// intact.
std::vector<std::uint8_t> withByte(std::vector<std::uint8_t> bytes, std::size_t at,
                                   std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(PiplReader, RefusesMalformedLists) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // Offsets of property data: the 10-byte header and the kind's 16-byte property header put the
    // kind's data at 26. Its 4 bytes and the name's own 16-byte header put the name's data at 46.
    // The entry point's 16 data bytes end the table.
    const std::size_t kindData = 10 + 16;
    const std::size_t nameData = kindData + 4 + 16;
    const std::size_t entryData = kStrataDepthPipl.size() - 16;
    // Cutting at 60 lands inside the name's data, bytes 46 to 61, so the reader fails in property
    // 2. Cutting at entryData keeps the entry's header but none of its data. Byte 14 is the first
    // byte of the kind's property code, so changing it leaves no kind property.
    const Case cases[] = {
        {"empty", {}, "shorter than its 10-byte header"},
        {"header only", cut(kStrataDepthPipl, 8), "shorter than its 10-byte header"},
        {"format 2", withByte(kStrataDepthPipl, 0, 2), "resource format 2"},
        {"cut inside a property", cut(kStrataDepthPipl, 60), "truncated in property 2 of 5"},
        {"cut before the entry", cut(kStrataDepthPipl, entryData), "truncated in property 5"},
        {"another kind", withByte(kStrataDepthPipl, kindData, 'T'), "of kind 'AEgT'"},
        {"no kind", withByte(kStrataDepthPipl, 14, 'x'), "no kind property"},
        {"name past its data", withByte(kStrataDepthPipl, nameData, 40), "name property's text"},
        // Lengths and counts far beyond the bytes: refused without allocating for them.
        {"a 4 GB name",
         [&] {
             auto b = kStrataDepthPipl;
             // The four bytes before nameData are the name's length field; all 0xFF claims about 4
             // GB, which must be reported as truncation rather than allocated.
             for (std::size_t i = nameData - 4; i < nameData; ++i)
                 b[i] = 0xFF;
             return b;
         }(),
         "truncated in property 2 of 5"},
        {"4 billion properties",
         [] {
             auto b = kStrataDepthPipl;
             // Bytes 6 to 9 are the header's property count; at 0xFFFFFFFF the five real
             // properties parse and the sixth runs off the end.
             for (std::size_t i = 6; i < 10; ++i)
                 b[i] = 0xFF;
             return b;
         }(),
         "truncated in property 6 of 4294967295"},
        {"an entry that is no function's name", withByte(kStrataDepthPipl, entryData, '-'),
         "the entry point name is not a function's name"},
        {"entry without a zero",
         [] {
             auto b = kStrataDepthPipl;
             // Overwrites the three padding zeros after the entry name, so its text reaches the
             // end of its data with no terminator.
             for (std::size_t i = b.size() - 3; i < b.size(); ++i)
                 b[i] = 'x';
             return b;
         }(),
         "no terminating zero"},
    };
    for (const Case& c : cases) {
        const PiplReadResult r = readPipl(c.bytes);
        EXPECT_FALSE(r.info) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    }
}

}  // namespace
}  // namespace strata::standin
