/*
 * Lists each regular file under its path relative to the hand-written folder, with a writer that
 * copies it later.
 */
#include "assetgen/catalog/HandWritten.h"

namespace assetgen {

void addHandWritten(Catalog& catalog) {
    namespace fs = std::filesystem;
    // The directory iterator would throw on a missing folder.
    if (!fs::exists(handWrittenDir()))
        return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(handWrittenDir()))
        if (entry.is_regular_file())
            catalog.file(entry.path().lexically_relative(handWrittenDir()),
                         [source = entry.path()](const fs::path& target) { fs::copy_file(source, target); });
}

} // namespace assetgen
