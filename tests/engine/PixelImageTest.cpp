/*
 * Saves small pictures as PNG files, loads them back and feeds the loader files it has to turn
 * down: too large, cut short, damaged, missing or of another format. A refused load returns false,
 * leaves the image empty and gives a reason in words, and the tests compare much of that wording
 * exactly. The last test follows the same refusal up to a texture, where it ends as an empty
 * texture and a log line.
 */
#include "engine/PixelImage.h"
#include "engine/Texture2D.h"

#include "support/LogRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using engine::PixelImage;

// A real PNG of the size, each pixel a colour made from its place.
std::string WriteImage(const TempFolder& folder, const std::string& name, int width, int height)
{
    PixelImage image;
    image.width = width;
    image.height = height;
    // Widened before multiplying, so the product is not computed in int.
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < image.rgba.size(); ++i)
    {
        image.rgba[i] = static_cast<uint8_t>(i * 13);
    }
    const std::string path = folder / name;
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and this function
    // has one to return.
    EXPECT_TRUE(image.SavePng(path));
    return path;
}

TEST(PixelImageTest, APictureThatCannotBeWrittenWhollyIsAFailure)
{
    TempFolder folder;
    PixelImage image;
    image.width = 64;
    image.height = 64;
    image.rgba.assign(64u * 64u * 4u, 200);
    // A full device takes the first bytes into the stream's buffer and fails on the flush.
    EXPECT_FALSE(image.SavePng("/dev/full"));
    EXPECT_FALSE(image.SavePng(folder / "no-such-folder/picture.png"));
    const std::string saved = folder / "picture.png";
    // The same picture saves and loads whole here, so the failures above come from the destination
    // and not from the image.
    ASSERT_TRUE(image.SavePng(saved));
    PixelImage back;
    std::string error;
    ASSERT_TRUE(PixelImage::LoadPng(saved, back, error)) << error;
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PixelImageTest, AnImageLargerThanTheLargestSideIsRefused)
{
    TempFolder folder;
    const std::string path = WriteImage(folder, "wide.png", 40, 30);
    struct Case
    {
        int largestSide;
        bool loads;
    };
    // The limit is inclusive and applies to both sides: 40 admits the 40 x 30 image, while 30 fits
    // its height but not its width.
    const Case cases[] = {{40, true}, {1000, true}, {39, false}, {30, false}, {1, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "largest side " << c.largestSide);
        PixelImage image;
        std::string error;
        EXPECT_EQ(PixelImage::LoadPng(path, image, error, c.largestSide), c.loads) << error;
        if (c.loads)
        {
            EXPECT_EQ(image.width, 40);
            EXPECT_EQ(image.height, 30);
            // Pixel 1 is bytes 4 to 7, each the index times 13: 52, 65, 78 and 91, or 34, 41, 4e
            // and 5b in hex. Red is therefore the highest byte and alpha the lowest.
            EXPECT_EQ(image.PixelAt(1, 0), 0x34414e5bu);
        }
        else
        {
            EXPECT_TRUE(image.IsEmpty());
            EXPECT_EQ(error, "the image is 40 x 30 pixels, larger than " +
                                 std::to_string(c.largestSide) + " in a side");
        }
    }
}

TEST(PixelImageTest, TheSidesOfAPngAreJudgedBeforeDecoding)
{
    // The header of a PNG of 12000 x 12000 pixels and nothing after it: refused for its size
    // rather than for its missing pixels, since nothing past the header is read.
    TempFolder folder;
    const unsigned char header[] = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1a, '\n', 0,    0,
                                    0,    13,  'I',  'H',  'D',  'R',  0,    0,    0x2e, 0xe0,
                                    0,    0,   0x2e, 0xe0, 8,    6,    0,    0,    0};
    // The length is passed along because the data holds zero bytes, at which a plain C string
    // would end.
    const std::string path = folder.Write("huge.png", header, sizeof header);
    PixelImage image;
    std::string error;
    EXPECT_FALSE(PixelImage::LoadPng(path, image, error, 2048));
    EXPECT_EQ(error, "the image is 12000 x 12000 pixels, larger than 2048 in a side");
}

TEST(PixelImageTest, APngWhoseChunksRunPastItsEndIsRefusedBeforeDecoding)
{
    // The decoder reads past the end of a file without noticing: a chunk longer than what is
    // left could make it loop for ever on stale bytes.
    TempFolder folder;
    const std::string valid = ReadBytes(WriteImage(folder, "valid.png", 8, 128));
    // 45 is the 33 bytes up to the end of the header chunk plus the 12 of an empty closing chunk.
    // A longer file has picture data between them, so the cuts below fall where their descriptions
    // say.
    ASSERT_GT(valid.size(), 45u);
    // The signature (8 bytes) and the header chunk (25 bytes) come first.
    const size_t afterHeader = 33;
    // The explicit length of 4 is needed since the literal begins with zero bytes and would
    // otherwise give an empty string.
    const std::string overLong =
        std::string("\0\0\x27\x06", 4) + "bKGD" + std::string(6, '\xff') + "\xa0\xbd\xa7\x93";
    struct Case
    {
        const char* description;
        std::string bytes;
        bool loads;
    };
    // A PNG's width is in bytes 16 to 19 and its height in 20 to 23, so a cut at 20 loses the
    // height and one at 24 keeps both. The closing chunk has no data: 4 bytes each of length, type
    // and checksum make the 12 cut off.
    const Case cases[] = {
        {"the whole file", valid, true},
        {"bytes after the closing chunk", valid + "trailing bytes", true},
        {"cut within a chunk", valid.substr(0, valid.size() / 2), false},
        {"without its closing chunk", valid.substr(0, valid.size() - 12), false},
        {"cut after the header", valid.substr(0, afterHeader), false},
        {"cut within the header's sides", valid.substr(0, 20), false},
        {"cut after the header's sides", valid.substr(0, 24), false},
        {"a chunk longer than the rest of the file",
         valid.substr(0, afterHeader) + overLong + valid.substr(afterHeader), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.description);
        const std::string path = folder.Write("image.png", c.bytes);
        PixelImage image;
        std::string error;
        EXPECT_EQ(PixelImage::LoadPng(path, image, error, 2048), c.loads) << error;
        // A refused image must not keep a width read from the header before the damage was found.
        EXPECT_EQ(image.width, c.loads ? 8 : 0);
        if (!c.loads)
        {
            EXPECT_EQ(
                error,
                "the PNG is damaged: a chunk runs past the end of the file, or it has no end");
        }
    }
}

TEST(PixelImageTest, AMissingEmptyOrOtherFileIsRefused)
{
    TempFolder folder;
    folder.Write("empty.png", "");
    // Only PNG is decoded: the other formats' readers are not exposed to the game's files.
    folder.Write("picture.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                                R"(<rect width="4" height="4" fill="red"/></svg>)");
    // `folder.path` is a directory: it exists, but has no picture to read.
    for (const std::string& path :
         {folder / "missing.png", folder / "empty.png", folder.path, folder / "picture.svg"})
    {
        SCOPED_TRACE(path);
        PixelImage image;
        std::string error;
        EXPECT_FALSE(PixelImage::LoadPng(path, image, error));
        EXPECT_TRUE(image.IsEmpty());
        EXPECT_FALSE(error.empty());
    }
}

TEST(PixelImageTest, ATextureLargerThanTheDeviceTakesIsEmptyAndLogged)
{
    TempFolder folder;
    LogRecorder log;
    const std::string path = WriteImage(folder, "big.png", 64, 16);
    for (const int largest : {64, 32})
    {
        SCOPED_TRACE(largest);
        engine::Texture2D::SetMaxTextureSize(largest);
        // A texture comes back even when loading fails, empty and 0 pixels wide, so it is used and
        // released without a null check.
        engine::Texture2D* texture = engine::Texture2D::CreateFromFile(path);
        const bool fits = largest == 64;
        EXPECT_EQ(texture->PixelsWide(), fits ? 64 : 0);
        // The text names the limit of 32, so it is expected in the second round only; at 64 the
        // image just fits.
        EXPECT_EQ(log.Logged("Texture \"" + path +
                             "\" could not be loaded: the image is 64 x 16 "
                             "pixels, larger than 32 in a side"),
                  !fits);
        texture->Release();
    }
    // The limit is static and outlives the test. Only EXPECTs are used above, so a failed check
    // still reaches this line and later tests do not inherit 32.
    engine::Texture2D::SetMaxTextureSize(0);
}

} // namespace
