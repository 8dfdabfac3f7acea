# The finished assets are made by tools/assetgen as a step of the build. A second build tree can borrow those of the
# first instead of drawing them again.
set(BRAMBLEMOOR_BORROWED_ASSETS "" CACHE PATH "Finished assets to use instead of making them")

set(BRAMBLEMOOR_ASSET_DIR "${PROJECT_BINARY_DIR}/assets")
if(BRAMBLEMOOR_BORROWED_ASSETS)
    file(CREATE_LINK "${BRAMBLEMOOR_BORROWED_ASSETS}" "${BRAMBLEMOOR_ASSET_DIR}" SYMBOLIC)
    add_custom_target(assets)
else()
    add_subdirectory(tools/assetgen)
endif()
