#include "shell/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fonts {

namespace {

// The first family of the list that this machine has; the named classic font when it has one.
// Naming a present family spares the font matching its search for a missing one.
QString Present(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    return families.front();
}

const QString& SansFamily() {
    static const QString family =
        Present({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                 QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    return family;
}

const QString& SerifFamily() {
    static const QString family =
        Present({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                 QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")});
    return family;
}

const QString& BlackFamily() {
    static const QString family =
        Present({QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"),
                 QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    return family;
}

}  // namespace

QFont SansSerif(double points, bool bold) {
    QFont font(SansFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont Serif(double points) {
    QFont font(SerifFamily());
    font.setPointSizeF(points);
    return font;
}

QFont Black(double points) {
    QFont font(BlackFamily());
    font.setPointSizeF(points);
    font.setWeight(QFont::Black);
    return font;
}

}  // namespace fonts
