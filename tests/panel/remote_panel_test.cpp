/*
 * Checks that the remote panel's picture is drawn only once the panel is shown, at a fixed pixmap
 * size, and that every key button lies inside that picture.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/key_button.h"
#include "shell/mf.h"

TEST(RemotePanel, PictureIsDrawnWhenThePanelIsFirstShown) {
    MF mf;
    mf.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mf));
    EXPECT_TRUE(mf.Picture1->pixmap().isNull()) << "nothing drawn while the panel is hidden";
    mf.HandRemote->show();
    EXPECT_EQ(mf.Picture1->pixmap().size(), QSize(691, 330));
    // The keys lie on the picture, inside it.
    for (const auto& [index, key] : mf.MButt1.Items())
        EXPECT_TRUE(mf.Picture1->rect().contains(key->geometry())) << index;
}
