#!/usr/bin/env bash
# Reads back what Windows shows of the resource script from the small Windows program that carries it (the
# windows preset links it): the version block (with exiftool) and the resource table (with windres).
#   check-version-resource.sh PROGRAM
# Exits 77 (skipped) only when a tool is missing; a program that was not built fails.
set -euo pipefail

program=$1
windres=x86_64-w64-mingw32-windres
for tool in "$windres" exiftool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
if [ ! -f "$program" ]; then
    echo "$program is not built: build this build again (it builds the windows preset's programs)"
    exit 1
fi

failures=0
expect() { # what, expected, actual
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}

exif=$(exiftool -S -a -EXE:all "$program")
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
table=$("$windres" -i "$program" -O rc)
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
