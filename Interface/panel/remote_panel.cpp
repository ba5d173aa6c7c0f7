/*
 * Builds the hidden HandRemote group: a label showing the drawn panel picture, with keys, digit
 * displays and indicator circles as its children. These children sit at twip positions that match
 * the spots in the picture. Each placed widget is stored in a member of mf, and the picture itself
 * is drawn only when it is first shown.
 */
#include "panel/remote_panel.h"

#include <QPixmap>

#include "chart/canvas.h"
#include "panel/led_circle.h"
#include "panel/panel_picture.h"
#include "platform/key_button.h"
#include "shell/fonts.h"
#include "shell/mf.h"
#include "shell/widget_factory.h"

namespace panel {

using factory::Make;
using factory::MakeIn;

namespace {

// index is passed to MakeIn together with mf.MButt1. left and top are the same twip corners that
// panel_picture passes to SmallKeyCentre; for example, {1, 2520, 2760} is the Motor Speed key.
struct Key {
    int index, left, top;
};
// Positions in twips from the top-left of the picture, over the keys drawn on it.
constexpr Key kKeys[] = {
    {0, 4710, 3900}, {1, 2520, 2760},  {2, 960, 2040},   {3, 960, 1140},   {4, 4440, 2760},
    {5, 1980, 510},  {6, 4290, 480},   {7, 5790, 2760},  {8, 5880, 480},   {9, 7590, 2760},
    {10, 8130, 480}, {11, 9210, 2010}, {12, 9240, 1230}, {13, 4710, 4440},
};

// The panel picture, drawn when the panel is first shown rather than while the window starts.
class PanelPicture : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void showEvent(QShowEvent* event) override {
        // The null check means the picture is drawn once; later shows reuse the pixmap.
        if (pixmap().isNull()) setPixmap(QPixmap::fromImage(DrawPanelPicture()));
        QLabel::showEvent(event);
    }
};

QLabel* Digit(QWidget* picture, const char* name, int left, const char* text) {
    // Top 1020 and height 1380 twips are 68 and 92 pixels, the rows of the picture's red display
    // window. The three lefts 1740, 4230 and 6690 come to 116, 282 and 446 pixels.
    QLabel* digit = Make<QLabel>(picture, name, left, 1020, 1995, 1380);
    digit->setText(QString::fromLatin1(text));
    digit->setFont(fonts::Black(48));
    digit->setAlignment(Qt::AlignCenter);
    digit->setFrameStyle(QFrame::Box | QFrame::Plain);
    digit->setAttribute(Qt::WA_TranslucentBackground);
    return digit;
}

}  // namespace

void BuildRemotePanel(MF& mf) {
    mf.HandRemote = Make<QGroupBox>(mf.GRAF, "HandRemote", 570, 2010, 10665, 5445,
                                    QStringLiteral("Ручное управление станцией :-) "));
    mf.HandRemote->setAutoFillBackground(true);
    QLabel* picture = Make<PanelPicture>(mf.HandRemote, "Picture1", 120, 300, 10455, 5025);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mf.Picture1 = picture;

    for (const Key& key : kKeys) {
        // Keys 0 and 13 are wide text keys that keep the button's own look. The other twelve are
        // 315 x 285 and get back colours, so KeyButton paints them without text.
        const bool wide = key.index == 0 || key.index == 13;
        KeyButton* button =
            MakeIn(mf.MButt1, key.index, picture, key.left, key.top, wide ? 1215 : 315, 285);
        button->setFont(fonts::SansSerif(8.25));
        if (key.index == 0) button->setText(QStringLiteral("RESET Station"));
        if (key.index == 13) button->setText(QStringLiteral("Enter SETUP"));
        if (!wide) button->SetBackColors(Qt::black, BgrColor(0xC0C0C0));
    }

    mf.DIGIT1 = Digit(picture, "DIGIT1", 1740, "F-L");
    mf.DIGIT2 = Digit(picture, "DIGIT2", 4230, "327");
    mf.DIGIT3 = Digit(picture, "DIGIT3", 6690, "235");
    factory::SetTextColor(mf.DIGIT2, 0xFFFFFF);

    struct Led {
        LedCircle** member;
        const char* name;
        int left;
        uint32_t fill;
    };
    // Their lefts and size match the three indicator lamps in the picture's top row.
    const Led leds[] = {{&mf.LED1, "LED1", 3240, 0xFF},
                        {&mf.LED2, "LED2", 5070, 0xFF00},
                        {&mf.LED3, "LED3", 6810, 0x808080}};
    for (const Led& led : leds)
        *led.member =
            Make<LedCircle>(picture, led.name, led.left, 420, 375, 405, BgrColor(led.fill));
    mf.HandRemote->hide();
}

}  // namespace panel
