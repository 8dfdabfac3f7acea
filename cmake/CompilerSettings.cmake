set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# Prices and damage must match to the unit on every machine, so no multiply and add may be fused.
add_compile_options(-ffp-contract=off)

set(BRAMBLEMOOR_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(BRAMBLEMOOR_SANITIZERS)
    add_compile_options(-fsanitize=${BRAMBLEMOOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BRAMBLEMOOR_SANITIZERS})
endif()
