/*
 * Keeps one OpenGL texture for each engine texture, found by its address, and brings it up to date
 * as it is bound. A changed revision number means that the pixels must be uploaded again.
 */
#include "platform/GlTextures.h"

#include <GLES2/gl2.h>

namespace platform {

void GlTextures::bind(unsigned unit, engine::Texture& texture) {
    const GLenum type =
        texture.format() == engine::PixelFormat::RGBA4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
    Copy& copy = copies[&texture];
    if (copy.name == 0)
        glGenTextures(1, &copy.name);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    // Empty for a new entry, and for one whose texture died before another took its address. Both
    // get a full upload, the second under the old name.
    if (!copy.original) {
        copy.original = &texture;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Two-byte pixels at width 3 make 6-byte rows, which the default alignment of 4 would read
        // as 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA, type, texture.row(0));
    } else if (copy.revision != texture.revision()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.paintedRows(), GL_RGBA, type, texture.row(0));
    }
    copy.revision = texture.revision();
}

void GlTextures::sweep() {
    std::erase_if(copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        if (!copy.original)
            glDeleteTextures(1, &copy.name);
        return !copy.original;
    });
}

} // namespace platform
