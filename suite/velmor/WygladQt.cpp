/*
 * Converts Velmor's colours, fonts, icon numbers and texts into the Qt values that the controls
 * hand to their widgets. The functions keep no state between calls apart from a constant icon
 * table, but fonts and icons come from the application's own font and style, so they follow its
 * look.
 */
#include "suite/velmor/WygladQt.h"

#include <QApplication>
#include <QStringList>
#include <QStyle>
#include <map>

#include "suite/trisko/Komunikaty.h"

namespace velmor {

// Red is in the lowest byte and blue in the third: 0x102030 gives red 0x30, green 0x20 and blue
// 0x10. Higher bits are ignored.
QColor kolorQt(Kolor kolor) {
    return QColor(static_cast<int>(kolor & 0xFF), static_cast<int>((kolor >> 8) & 0xFF),
                  static_cast<int>((kolor >> 16) & 0xFF));
}

// Starts from the application's font, so an empty name or a size that is not positive keeps that
// part of it.
QFont czcionkaQt(const Czcionka& czcionka) {
    QFont f = QApplication::font();
    if (!czcionka.nazwa().empty()) f.setFamily(QString::fromStdString(czcionka.nazwa()));
    if (czcionka.rozmiar() > 0) f.setPointSizeF(czcionka.rozmiar());
    return f;
}

QIcon ikonaSuite(int numer) {
    // The suite's numbers: 4 print, 5 search, 6 new, 9 OK, 10 change, 12 delete, 15 view, 16 filter,
    // 24 cancel, 109 choose, 162 liquidate; pictures 40 (numbering menu) and 117 (list).
    static const std::map<int, QStyle::StandardPixmap> ikony = {
        {4, QStyle::SP_FileDialogDetailedView}, {5, QStyle::SP_FileDialogContentsView},
        {6, QStyle::SP_FileIcon},               {9, QStyle::SP_DialogOkButton},
        {10, QStyle::SP_FileDialogInfoView},    {12, QStyle::SP_TrashIcon},
        {15, QStyle::SP_FileDialogListView},    {16, QStyle::SP_FileDialogToParent},
        {24, QStyle::SP_DialogCancelButton},    {40, QStyle::SP_ToolBarHorizontalExtensionButton},
        {109, QStyle::SP_DialogApplyButton},    {117, QStyle::SP_ArrowDown},
        {162, QStyle::SP_DialogDiscardButton},
    };
    auto it = ikony.find(numer);
    return it == ikony.end() ? QIcon() : QApplication::style()->standardIcon(it->second);
}

QString tekstWieluLinii(std::string_view tekst) {
    QStringList linie;
    for (const std::string& l : trisko::linieKomunikatu(tekst)) linie << QString::fromStdString(l);
    return linie.join('\n');
}

QString tekstZAkceleratorem(std::string_view tekst) {
    QString wynik = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    // Only "~" needs replacing, as an "&" already means the same to Qt: "~Drukuj" becomes
    // "&Drukuj".
    wynik.replace('~', '&');
    return wynik;
}

}  // namespace velmor
