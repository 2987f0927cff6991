/*
 * Checks the main window's icon and bitmap pixel by pixel. pixel() reads colours as ARGB words
 * with the alpha in the top byte. The checks are that palettes cover every symbol the rows use,
 * that the colour and mono images share one outline, and that the bitmap matches the icon wherever
 * the icon is drawn. Ids without an icon or bitmap, and pixels outside an image, give null or 0.
 */
#include "english_module.h"
#include "trelxdlge.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr std::uint32_t black = 0xFF000000;
constexpr std::uint32_t white = 0xFFFFFFFF;

// Opaque means alpha 0xFF exactly; any partial alpha is neither opaque nor transparent.
bool opaque(std::uint32_t argb) {
    return (argb >> 24) == 0xFF;
}

bool transparent(std::uint32_t argb) {
    return (argb >> 24) == 0;
}

// Every symbol of every row is in the palette, so no pixel turns transparent by mistake.
void expectComplete(const ResImage& image, const char* what) {
    std::set<char> symbols;
    // insert().second is false for a symbol already seen, which catches a symbol given two palette
    // entries.
    for (size_t i = 0; i < image.paletteCount; ++i) {
        EXPECT_TRUE(symbols.insert(image.palette[i].symbol).second) << what << " palette twice";
    }
    for (unsigned y = 0; y < image.height; ++y) {
        for (unsigned x = 0; x < image.width; ++x) {
            // Rows hold one character per pixel, indexed rows[y][x].
            EXPECT_EQ(symbols.count(image.rows[y][x]), 1u) << what << " at " << x << "," << y;
        }
    }
}

TEST(Icon, ThirtyTwoSquareInColourAndMonochrome) {
    const ResIcon* icon = englishModule().icon(idMainWindow);
    ASSERT_NE(icon, nullptr);
    for (const ResImage* image : {&icon->colour, &icon->mono}) {
        EXPECT_EQ(image->width, 32u);
        EXPECT_EQ(image->height, 32u);
    }
    expectComplete(icon->colour, "colour");
    expectComplete(icon->mono, "mono");

    std::set<std::uint32_t> colours, monoColours;
    int drawn = 0;
    for (unsigned y = 0; y < 32; ++y) {
        for (unsigned x = 0; x < 32; ++x) {
            const std::uint32_t colour = pixel(icon->colour, x, y);
            const std::uint32_t mono = pixel(icon->mono, x, y);
            // Rules out partial alpha, so every pixel is drawn or not drawn.
            EXPECT_TRUE(opaque(colour) || transparent(colour)) << x << "," << y;
            EXPECT_EQ(transparent(colour), transparent(mono))
                << "same outline at " << x << "," << y;
            if (opaque(colour)) {
                colours.insert(colour);
                monoColours.insert(mono);
                ++drawn;
            }
        }
    }
    // More than 200 of the 1024 pixels must be drawn.
    EXPECT_GT(drawn, 200) << "a picture, not a few dots";
    EXPECT_LE(colours.size(), 16u);
    EXPECT_GE(colours.size(), 3u);
    // Only the drawn pixels are collected, so the mono image must use exactly black and white
    // there.
    EXPECT_EQ(monoColours, (std::set<std::uint32_t>{black, white}));
}

TEST(Bitmap, SamePictureWithoutTransparency) {
    const ResImage* bitmap = englishModule().bitmap(idBitmap);
    const ResIcon* icon = englishModule().icon(idMainWindow);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(bitmap->width, 32u);
    ASSERT_EQ(bitmap->height, 32u);
    expectComplete(*bitmap, "bitmap");
    for (unsigned y = 0; y < 32; ++y) {
        for (unsigned x = 0; x < 32; ++x) {
            const std::uint32_t bits = pixel(*bitmap, x, y);
            const std::uint32_t drawn = pixel(icon->colour, x, y);
            EXPECT_TRUE(opaque(bits)) << x << "," << y;
            // Compared only where the icon is drawn; where the icon is transparent the bitmap may
            // hold any opaque colour.
            if (opaque(drawn)) {
                EXPECT_EQ(bits, drawn) << x << "," << y;
            }
        }
    }
}

TEST(Icon, AbsentIdsAndPixelsOutsideTheImage) {
    EXPECT_EQ(englishModule().icon(idSettingsWindow), nullptr);
    EXPECT_EQ(englishModule().bitmap(idMainWindow), nullptr);
    const ResIcon* icon = englishModule().icon(idMainWindow);
    ASSERT_NE(icon, nullptr);
    // Column 32 and row 32 are one past the last, and pixel() gives 0 there, which is also
    // transparent.
    EXPECT_EQ(pixel(icon->colour, 32, 0), 0u);
    EXPECT_EQ(pixel(icon->colour, 0, 32), 0u);
}

} // namespace
