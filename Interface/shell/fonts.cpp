#include "shell/fonts.h"

namespace fonts {

void InstallSubstitutes() {
    static const bool installed = [] {
        const QString sans[] = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")};
        const QString serif[] = {QStringLiteral("Liberation Serif"),
                                 QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")};
        for (const QString& family : sans) {
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), family);
            QFont::insertSubstitution(QStringLiteral("Arial Black"), family);
        }
        for (const QString& family : serif)
            QFont::insertSubstitution(QStringLiteral("MS Serif"), family);
        return true;
    }();
    (void)installed;
}

QFont SansSerif(double points, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont Serif(double points) {
    QFont font(QStringLiteral("MS Serif"));
    font.setPointSizeF(points);
    return font;
}

QFont Black(double points) {
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSizeF(points);
    font.setWeight(QFont::Black);
    return font;
}

}  // namespace fonts
