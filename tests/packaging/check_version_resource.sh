#!/usr/bin/env bash
# Compiles the resource script into a small Windows program and reads back what Windows shows of it:
# the version block (with exiftool) and the resource table (with windres, from the linked program).
#   check_version_resource.sh RESOURCE_SCRIPT PROBE_SOURCE WORK_DIR
# Exits 77 (skipped) only when a tool is missing.
set -euo pipefail

script=$1 probe=$2 work=$3
windres=x86_64-w64-mingw32-windres
cxx=x86_64-w64-mingw32-g++
for tool in "$windres" "$cxx" exiftool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work"
"$windres" "$script" -O coff -o "$work/resources.o"
"$cxx" "$probe" "$work/resources.o" -o "$work/probe.exe"

failures=0
expect() { # what, expected, actual
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}

exif=$(exiftool -S -a -EXE:all "$work/probe.exe")
fixed=$(grep -E '^(FileVersionNumber|ProductVersionNumber|FileFlags|FileOS|ObjectFileType|LanguageCode|CharacterSet):' <<<"$exif")
expect "fixed part and translation" "FileVersionNumber: 1.0.0.0
ProductVersionNumber: 1.0.0.0
FileFlags: (none)
FileOS: Win32
ObjectFileType: Executable application
LanguageCode: English (U.S.)
CharacterSet: Unicode" "$fixed"
# Every string of every string table comes after the first table's character set.
expect "the strings, in order, and no other" "CompanyName: Zormitt
ProductName: BRAXOLUNE
FileVersion: 1.00
ProductVersion: 1.00
InternalName: frobbi
OriginalFileName: frobbi.exe" "$(sed -n '/^CharacterSet:/,$p' <<<"$exif" | tail -n +2)"

# exiftool spells keys its own way (OriginalFileName); the program's own table has the exact ones.
table=$("$windres" -i "$work/probe.exe" -O rc)
expect "the keys as stored" 'VALUE "CompanyName", "Zormitt"
VALUE "ProductName", "BRAXOLUNE"
VALUE "FileVersion", "1.00"
VALUE "ProductVersion", "1.00"
VALUE "InternalName", "frobbi"
VALUE "OriginalFilename", "frobbi.exe"
VALUE "Translation", 0x409, 1200' "$(grep -E '^ *VALUE ' <<<"$table" | sed 's/^ *//')"
expect "icon group 1 with the 32 and 16 pixel images 30001 and 30002" '1 14 /* RT_GROUP_ICON */
BEGIN
0, 1, 2,	 /* Has 2 elements.  */
/* "width height colors pad", planes, bits, bytes, index.  */
"\040\040\020\000", 1, 4, 0x2e8L, 30001,	/* Element no 1.  */
"\020\020\020\000", 1, 4, 0x128L, 30002	/* Element no 2.  */
END' "$(sed -n '/RT_GROUP_ICON/,/^END/p' <<<"$table" | sed 's/^ *//')"
expect "the icon images" '30001 3 /* RT_ICON */
30002 3 /* RT_ICON */' "$(grep -E '^[0-9]+ 3 /\* RT_ICON' <<<"$table")"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "version block and icon group read back as expected"
