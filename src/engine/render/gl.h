#pragma once
#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/matrix.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_stats.h"

/// Owning wrappers of OpenGL ES objects, for the engine's own use. They may only be made while a
/// frame is being drawn, and must end before the window does, as a `System` does.
namespace engine::gl {

/// Owns one object's name.
class Name {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    Name(Generate generate, Delete release) : _release(release) { generate(1, &_id); }
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)), _release(other._release) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        std::swap(_release, other._release);
        return *this;
    }
    ~Name() { _release(1, &_id); }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
    Delete _release;
};

class Program {
public:
    /// The sources come without a version line or default precisions; `defines` goes before both.
    /// Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_id); }

    /// Sets a uniform of the program in use. `name` must be a string literal.
    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, Vec2 v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, Vec3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, Vec4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, Color c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Mat4& matrix) { Set(name, std::span(&matrix, 1)); }
    void Set(const char* name, std::span<const Mat4> matrices);
    void Set(const char* name, std::span<const Vec4> vectors);

private:
    GLint Location(const char* name);

    GLuint _id = 0;
    std::vector<std::pair<const char*, GLint>> _locations;
};

/// Its place in a layout is its `location` in the shader.
struct Attribute {
    GLint components;
    GLenum type;
    bool normalized;
    size_t offset;
};

/// Vertices and 32-bit indices.
class Geometry {
public:
    Geometry(size_t vertexSize, std::initializer_list<Attribute> layout);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices, GLenum usage) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices, usage);
    }

    /// Counted in `Stats`.
    void Draw(size_t firstIndex, size_t indexCount, GLenum mode = GL_TRIANGLES) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

    Name _array{glGenVertexArrays, glDeleteVertexArrays};
    Name _vertices{glGenBuffers, glDeleteBuffers};
    Name _indices{glGenBuffers, glDeleteBuffers};
};

/// Linearly filtered. A bitmap's top row is at v = 0.
class Texture : public Name {
public:
    /// With undefined texels, clamped at its edges.
    Texture(int width, int height, GLenum internalFormat);
    /// Premultiplied, with mipmaps.
    explicit Texture(Bitmap bitmap, GLint wrap = GL_CLAMP_TO_EDGE);

    void Bind(int unit = 0) const;
};

/// Tells the driver that nothing reads those attachments of a framebuffer again before they are cleared or
/// overwritten: a tiled processor then needn't write them out to memory. Leaves what is bound for drawing bound.
void Invalidate(GLuint framebuffer, std::span<const GLenum> attachments);

/// Of the frame being drawn.
DrawStats& Stats();

}  // namespace engine::gl
