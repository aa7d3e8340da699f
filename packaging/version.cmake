# The one place for what the executable says about itself: its version block and its icon group.
# app/frobbi.rc.in (and the release in the AppStream metainfo) are filled from these values.

set(FROBBI_FILE_VERSION 1 0 0 0)
set(FROBBI_PRODUCT_VERSION 1 0 0 0) # its first three numbers are the AppStream release
set(FROBBI_RELEASE_DATE 2026-12-25) # of that release
set(FROBBI_VERSION_LANGUAGE 0x0409) # U.S. English
set(FROBBI_VERSION_CODEPAGE 1200) # Unicode

# Key/value pairs, in the order the string table lists them. No other string belongs there.
set(FROBBI_VERSION_STRINGS
    CompanyName "Zormitt"
    ProductName "BRAXOLUNE"
    FileVersion "1.00"
    ProductVersion "1.00"
    InternalName "frobbi"
    OriginalFilename "frobbi.exe")

# The application icon: group 1 with the hammer at 32 x 32 and at 16 x 16, in that order.
set(FROBBI_ICON_GROUP_ID 1)
set(FROBBI_ICON_IMAGE_IDS 30001 30002)
set(FROBBI_ICON_SIZES 32 16)
