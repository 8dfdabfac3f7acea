find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(FONT_SUBSET REQUIRED IMPORTED_TARGET harfbuzz-subset)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)

# A crowded board makes and drops thousands of small objects a frame. mimalloc keeps objects of one size together,
# which keeps such a board in the caches. The programs that play the game link `allocator`; the sanitizers bring an
# allocator of their own.
add_library(allocator INTERFACE)
if(NOT BRAMBLEMOOR_SANITIZERS)
    find_package(mimalloc 2 REQUIRED)
    target_link_libraries(allocator INTERFACE mimalloc)
endif()
