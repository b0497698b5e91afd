#pragma once

// Texture filtering and wrapping, as the GL enum values callers pass: GL_LINEAR 9729,
// GL_LINEAR_MIPMAP_LINEAR 9987, GL_CLAMP_TO_EDGE 33071, GL_REPEAT 10497.

namespace engine
{

struct TexParams
{
    static constexpr unsigned Nearest = 9728;
    static constexpr unsigned Linear = 9729;
    static constexpr unsigned LinearMipmapLinear = 9987;
    static constexpr unsigned Repeat = 10497;
    static constexpr unsigned ClampToEdge = 33071;

    unsigned minFilter = Linear;
    unsigned magFilter = Linear;
    unsigned wrapS = ClampToEdge;
    unsigned wrapT = ClampToEdge;

    constexpr bool operator==(const TexParams& other) const
    {
        return minFilter == other.minFilter && magFilter == other.magFilter &&
               wrapS == other.wrapS && wrapT == other.wrapT;
    }
    constexpr bool operator!=(const TexParams& other) const { return !(*this == other); }
};

} // namespace engine
