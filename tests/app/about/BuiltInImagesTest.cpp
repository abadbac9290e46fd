// The images the main window and the About box take from the resources: each must be there, at the
// size it is drawn at, with a transparent surround so it sits on any tool bar, tray or banner.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

void expectTransparentCorners(const QImage& image) {
    ASSERT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
}

TEST(BuiltInImagesTest, FrameImagesLoadAtTheirDrawnSize) {
    struct Case {
        const char* name;
        QSize size;
    };
    const Case cases[] = {
        {"NewSearch.png", {23, 23}}, {"DuplicateSearch.png", {23, 23}},
        {"Export.png", {23, 23}},    {"Options.png", {23, 23}},
        {"Help.png", {23, 23}},      {"AddTab.png", {16, 16}},
        {"Tray.png", {32, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image(QStringLiteral(":/Images/") + QLatin1String(c.name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
        expectTransparentCorners(image);
    }
}

TEST(BuiltInImagesTest, LogoFitsTheAboutBanner) {
    // The About box draws the logo at (6, 6) on its 90-pixel banner, 363 pixels wide.
    const QImage logo(QStringLiteral(":/Images/Logo.png"));
    ASSERT_FALSE(logo.isNull());
    expectTransparentCorners(logo);
    EXPECT_LE(6 + logo.height(), 90 - 6);
    EXPECT_LE(6 + logo.width(), 363 - 6);
}

} // namespace
