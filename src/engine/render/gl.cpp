/*
 * Compiles shader programs, fills vertex and index buffers, makes textures and counts draws. The
 * constructors create their OpenGL objects at once, so a context must be current by then. A
 * program must be in use before its uniforms are set, and a geometry needs its upload before it is
 * drawn. Uploading, binding and drawing leave their objects bound, whereas Invalidate puts the
 * read framebuffer back.
 */
#include "engine/render/gl.h"

#include <bit>

namespace engine::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr GLsizei kLongestMessage = 2048;

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // GLSL ES wants the version line first, so the defines can only follow the preamble.
    const std::string text = fmt::format("{}{}\n{}", kPreamble, defines, source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The shader can still be queried after its deletion, because being attached keeps it alive.
    if (compiled) return;
    std::array<char, kLongestMessage> message = {};
    glGetShaderInfoLog(shader, kLongestMessage, nullptr, message.data());
    throw std::runtime_error(fmt::format("a shader doesn't compile: {}", message.data()));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _id(glCreateProgram()) {
    AttachShader(_id, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(_id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, kLongestMessage> message = {};
    glGetProgramInfoLog(_id, kLongestMessage, nullptr, message.data());
    throw std::runtime_error(fmt::format("a shader doesn't link: {}", message.data()));
}

Program::~Program() { glDeleteProgram(_id); }

void Program::Set(const char* name, std::span<const Mat4> matrices) {
    // An empty span has no front element to point to, so it leaves the uniform as it was.
    if (!matrices.empty())
        glUniformMatrix4fv(Location(name), static_cast<GLsizei>(matrices.size()), GL_FALSE, matrices.front().m.data());
}

void Program::Set(const char* name, std::span<const Vec4> vectors) {
    if (!vectors.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(vectors.size()), &vectors.front().x);
}

// Compares addresses, not text, which is why names must be literals: a reused buffer would find
// the location of an earlier name. A uniform that the program lacks is remembered as -1, which
// glUniform calls ignore.
GLint Program::Location(const char* name) {
    for (const auto& [known, location] : _locations) {
        if (known == name) return location;
    }
    return _locations.emplace_back(name, glGetUniformLocation(_id, name)).second;
}

// The vertex array records the index buffer bound while it is bound, and for each attribute the
// vertex buffer bound at glVertexAttribPointer. Hence the array is bound first, and the buffers
// before the attributes.
Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> layout) {
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalized,
                              static_cast<GLsizei>(vertexSize), std::bit_cast<const void*>(attribute.offset));
    }
}

// Binding the vertex array brings back its index buffer, but GL_ARRAY_BUFFER isn't part of its
// state and must be bound again. Both buffers are replaced whole.
void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount, GLenum mode) const {
    if (indexCount == 0) return;
    glBindVertexArray(_array.Id());
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(mode, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   std::bit_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++Stats().drawCalls;
    // Lines count as a draw call but add no triangles.
    if (mode == GL_TRIANGLES) Stats().triangles += static_cast<int>(indexCount / 3);
}

Texture::Texture(int width, int height, GLenum internalFormat) : Name(glGenTextures, glDeleteTextures) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, internalFormat, width, height);
    // The default minifying filter takes the nearest texel, while magnifying is linear by default.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(Bitmap bitmap, GLint wrap) : Name(glGenTextures, glDeleteTextures) {
    // Premultiplying comes before the mipmaps are averaged, so that the colour of transparent
    // texels doesn't bleed into their neighbours. The bitmap was passed by value, so the caller's
    // own stays unchanged.
    bitmap.Premultiply();
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Leaves that unit active, so later texture calls act on it too.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

DrawStats& Stats() {
    static DrawStats stats;
    return stats;
}

// Goes through the read binding, since binding to GL_FRAMEBUFFER would also replace the one being
// drawn into.
void Invalidate(GLuint framebuffer, std::span<const GLenum> attachments) {
    if (attachments.empty()) return;
    GLint read = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLsizei>(attachments.size()), attachments.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

}  // namespace engine::gl
