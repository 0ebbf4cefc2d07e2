#!/usr/bin/python3
"""Checks built Windows plug-in modules (.aex) with an independent PE reader (pefile).

For each module "NAME.aex" (the plug-in name is the file name without ".aex", or --name):
  - the export table holds exactly KeyframerMain;
  - every imported DLL is a system DLL (no C++ runtime, libgcc or winpthread DLL);
  - the resource "PIPL" 16000 in language 1033 holds exactly the expected bytes, laid out here
    from the plug-in name, independently of the builder the modules use;
  - the version block has file and product version 1, 5, 1, 0 (numbers and text) and the
    plug-in name as FileDescription.

Usage: check-windows-modules.py [--name NAME] MODULE.aex...
Prints one line per module and every fault found; exits 1 when any module has a fault.
"""

import argparse
import os
import struct
import sys

import pefile

ENTRY_POINT = "KeyframerMain"
PIPL_TYPE = "PIPL"
PIPL_ID = 16000
LANGUAGE = 1033  # English (United States)
VERSION_NUMBERS = (1, 5, 1, 0)
VERSION_TEXT = "1, 5, 1, 0"

# DLLs that come with Windows. Anything else would have to be shipped beside the module.
SYSTEM_DLLS = {
    "advapi32.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
    "kernel32.dll", "msvcrt.dll", "ntdll.dll", "ole32.dll", "oleaut32.dll", "shell32.dll",
    "shlwapi.dll", "ucrtbase.dll", "user32.dll", "version.dll", "ws2_32.dll",
}


def four_char_code(code):
    """A four-character code as the property list stores it: bytes reversed."""
    assert len(code) == 4
    return code.encode("ascii")[::-1]


def pascal_text(text):
    data = text.encode("ascii")
    if len(data) > 255:
        raise ValueError("a property-list text holds at most 255 bytes: %r" % text)
    return bytes([len(data)]) + data


def pipl_property(key, data):
    """Vendor 8BIM, the key, property ID 0, the length rounded up to a multiple of 4, and the
    data filled with zero bytes to that length."""
    length = (len(data) + 3) // 4 * 4
    return (four_char_code("8BIM") + four_char_code(key) + struct.pack("<II", 0, length)
            + data + bytes(length - len(data)))


def expected_pipl(name):
    header = struct.pack("<HII", 1, 0, 5)  # resource format 1, list version 0, 5 properties
    return header + b"".join([
        pipl_property("kind", four_char_code("AEgx")),
        pipl_property("name", pascal_text(name)),
        pipl_property("catg", pascal_text("General Plugin")),
        pipl_property("vers", struct.pack("<I", 3 * 65536)),
        pipl_property("wx86", ENTRY_POINT.encode("ascii") + b"\0"),
    ])


def resource_data(pe, type_name, resource_id, language):
    """The bytes of one resource, or None when the module has no such resource."""
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return None
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if type_entry.name is None or str(type_entry.name) != type_name:
            continue
        for id_entry in type_entry.directory.entries:
            if id_entry.id != resource_id:
                continue
            for lang_entry in id_entry.directory.entries:
                if lang_entry.id == language:
                    data = lang_entry.data.struct
                    return pe.get_data(data.OffsetToData, data.Size)
    return None


def check_exports(pe):
    names = []
    if hasattr(pe, "DIRECTORY_ENTRY_EXPORT"):
        names = [s.name.decode("ascii") if s.name else "#%d" % s.ordinal
                 for s in pe.DIRECTORY_ENTRY_EXPORT.symbols]
    if names != [ENTRY_POINT]:
        return ["exports %s, not exactly %s" % (names or "nothing", ENTRY_POINT)]
    return []


def check_imports(pe):
    dlls = [entry.dll.decode("ascii").lower() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])]
    return ["imports %s, which is no system DLL" % dll for dll in dlls
            if dll not in SYSTEM_DLLS and not dll.startswith("api-ms-win-")]


def check_pipl(pe, name):
    found = resource_data(pe, PIPL_TYPE, PIPL_ID, LANGUAGE)
    if found is None:
        return ["has no PIPL resource %d in language %d" % (PIPL_ID, LANGUAGE)]
    expected = expected_pipl(name)
    if found != expected:
        at = next((i for i, (a, b) in enumerate(zip(found, expected)) if a != b),
                  min(len(found), len(expected)))
        return ["its PIPL resource (%d bytes) differs from the expected %d bytes at byte %d"
                % (len(found), len(expected), at)]
    return []


def check_version(pe, name):
    faults = []
    fixed = getattr(pe, "VS_FIXEDFILEINFO", None)
    if not fixed:
        return ["has no version block"]
    ms = VERSION_NUMBERS[0] << 16 | VERSION_NUMBERS[1]
    ls = VERSION_NUMBERS[2] << 16 | VERSION_NUMBERS[3]
    info = fixed[0]
    if (info.FileVersionMS, info.FileVersionLS) != (ms, ls):
        faults.append("its numeric file version is not %s" % (VERSION_NUMBERS,))
    if (info.ProductVersionMS, info.ProductVersionLS) != (ms, ls):
        faults.append("its numeric product version is not %s" % (VERSION_NUMBERS,))
    strings = {}
    for file_info in getattr(pe, "FileInfo", [[]])[0]:
        for table in getattr(file_info, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    for key, value in (("FileVersion", VERSION_TEXT), ("ProductVersion", VERSION_TEXT),
                       ("FileDescription", name)):
        if strings.get(key) != value:
            faults.append("its version text %s is %r, not %r" % (key, strings.get(key), value))
    return faults


def check_module(path, name):
    try:
        pe = pefile.PE(path)
    except (OSError, pefile.PEFormatError) as error:
        return ["cannot be read as a PE file: %s" % error]
    if pe.FILE_HEADER.Characteristics & pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_DLL"] == 0:
        return ["is not a DLL"]
    return check_exports(pe) + check_imports(pe) + check_pipl(pe, name) + check_version(pe, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--name", help="the plug-in name (default: the file name)")
    parser.add_argument("modules", nargs="+", metavar="MODULE.aex")
    args = parser.parse_args()
    failed = False
    for path in args.modules:
        name = args.name or os.path.splitext(os.path.basename(path))[0]
        faults = check_module(path, name)
        print("%s: %s" % (path, "FAILED" if faults else "ok"))
        for fault in faults:
            print("  %s: %s" % (name, fault))
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
