# add_room(<name> [USES <lower rooms and libraries>...] [PRIVATELY <libraries>...])
#
# Makes a static library of every source below the current folder. Its headers are included as "<name>/File.h"
# through a link that only this room and those that use it have on their include path, so an include that points
# the wrong way does not compile.
function(add_room name)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES;PRIVATELY")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(door "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${door}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${door}/${name}" SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${door}")
    target_link_libraries(${name} PUBLIC ${room_USES} PRIVATE ${room_PRIVATELY})
endfunction()
