#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Reads a Windows program's version information and manifest back from its resources, as
# Explorer's Properties and Windows' loader read them, and prints them:
#   pe_resources.py PROGRAM.exe
# prints "FileVersion=a.b.c.d" and "ProductVersion=a.b.c.d" from the fixed part, each string of
# the version information as "Name=value", then "manifest:" and the manifest's text.
import struct
import sys

RT_VERSION, RT_MANIFEST = 16, 24


def fail(message):
    sys.exit(f"pe_resources: {sys.argv[1]}: {message}")


data = open(sys.argv[1], "rb").read()
if data[:2] != b"MZ":
    fail("not a Windows program")
pe = struct.unpack_from("<I", data, 0x3C)[0]
if data[pe:pe + 4] != b"PE\0\0":
    fail("no PE header")
sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
optional = pe + 24
if struct.unpack_from("<H", data, optional)[0] != 0x20B:
    fail("not a 64-bit program")
# The resource table is the third data directory of a PE32+ optional header.
resource_rva = struct.unpack_from("<I", data, optional + 112 + 2 * 8)[0]
table = []
for i in range(sections):
    header = optional + optional_size + 40 * i
    size, rva, raw_size, raw = struct.unpack_from("<IIII", data, header + 8)
    table.append((rva, max(size, raw_size), raw))


def offset(rva):
    for start, size, raw in table:
        if start <= rva < start + size:
            return raw + rva - start
    fail(f"address {rva:#x} is in no section")


root = offset(resource_rva)


def entries(directory):
    named, ids = struct.unpack_from("<HH", data, directory + 12)
    for i in range(named + ids):
        name, target = struct.unpack_from("<II", data, directory + 16 + 8 * i)
        yield name, target


def resource(kind):
    """The data of the first resource of that type (its first name, first language)."""
    for name, target in entries(root):
        if name == kind:
            node = root + (target & 0x7FFFFFFF)
            while target & 0x80000000:
                name, target = next(entries(node))
                node = root + (target & 0x7FFFFFFF)
            rva, size = struct.unpack_from("<II", data, node)
            return data[offset(rva):offset(rva) + size]
    return None


def align(n):
    return (n + 3) & ~3


def block(blob, at):
    """One node of the version information: (key, value bytes, is text, children, end)."""
    length, value_length, is_text = struct.unpack_from("<HHH", blob, at)
    end = at + length
    key_end = at + 6
    while blob[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = blob[at + 6:key_end].decode("utf-16-le")
    value_at = align(key_end + 2)
    value_size = value_length * 2 if is_text else value_length
    value = blob[value_at:value_at + value_size]
    children, child = [], align(value_at + value_size)
    while child < end:
        children.append(block(blob, child))
        child = align(children[-1][4])
    return key, value, is_text, children, end


version = resource(RT_VERSION)
if version is None:
    fail("no version information")
key, fixed, _, children, _ = block(version, 0)
if key != "VS_VERSION_INFO" or struct.unpack_from("<I", fixed)[0] != 0xFEEF04BD:
    fail("version information without its fixed part")
file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", fixed, 8)
for name, ms, ls in (("FileVersion", file_ms, file_ls), ("ProductVersion", product_ms, product_ls)):
    print(f"{name}={ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
for key, _, _, tables, _ in children:
    if key == "StringFileInfo":
        for language, _, _, strings, _ in tables:
            for name, value, _, _, _ in strings:
                print(f"{language}/{name}={value.decode('utf-16-le').rstrip(chr(0))}")

manifest = resource(RT_MANIFEST)
if manifest is None:
    fail("no manifest")
print("manifest:")
print(manifest.decode("utf-8"))
