// The floor of the desktop program's memory in a level: a bare SDL window with a GL context
// like the game's (compatibility profile, 8-bit colour, 16-bit depth, 1024 x 768) that decodes
// the images named on its command line with SDL_image, uploads each as an RGBA8 texture with
// its mipmaps, lets the decoded pixels go, draws every texture once and prints its resident
// memory ("resident N kB") from /proc/self/status.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

long ResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
    {
        return -1;
    }
    long kilobytes = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr)
    {
        if (std::sscanf(line, "VmRSS: %ld kB", &kilobytes) == 1)
        {
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}

// The image as a texture, or 0 when it cannot be decoded.
GLuint Upload(const char* path)
{
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded == nullptr)
    {
        std::fprintf(stderr, "texture_floor: %s: %s\n", path, IMG_GetError());
        return 0;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (pixels == nullptr)
    {
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->w, pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels->pixels);
    SDL_FreeSurface(pixels);
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || IMG_Init(IMG_INIT_PNG) == 0)
    {
        std::fprintf(stderr, "texture_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_Window* window = SDL_CreateWindow("texture_floor", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 1024, 768, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr)
    {
        std::fprintf(stderr, "texture_floor: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<GLuint> textures;
    for (int i = 1; i < argc; ++i)
    {
        if (const GLuint name = Upload(argv[i]))
        {
            textures.push_back(name);
        }
    }
    // One frame that samples every texture, so the driver has set each up for drawing.
    glViewport(0, 0, 1024, 768);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    for (const GLuint name : textures)
    {
        glBindTexture(GL_TEXTURE_2D, name);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(-1, -1);
        glTexCoord2f(1, 0);
        glVertex2f(1, -1);
        glTexCoord2f(1, 1);
        glVertex2f(1, 1);
        glTexCoord2f(0, 1);
        glVertex2f(-1, 1);
        glEnd();
    }
    glFinish();
    SDL_GL_SwapWindow(window);
    std::printf("textures %zu\nresident %ld kB\n", textures.size(), ResidentKilobytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
