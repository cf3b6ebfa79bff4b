/*
 * Renders a widget into a pixmap and writes it as PNG, creating the directory if needed; the Okno
 * overload looks up its widget and delegates.
 */
#include "tests/support/velmor/ZrzutEkranu.h"

#include <QPixmap>

#include "suite/velmor/RdzenOkna.h"

namespace testy {

std::filesystem::path zapiszZrzut(QWidget& okno, const std::string& nazwa) {
    const std::filesystem::path katalog = std::filesystem::current_path() / "zrzuty";
    std::filesystem::create_directories(katalog);
    const std::filesystem::path plik = katalog / (nazwa + ".png");
    // A failed save is reported as an empty path.
    if (!okno.grab().save(QString::fromStdString(plik.string()), "PNG")) return {};
    return plik;
}

std::filesystem::path zapiszZrzut(const velmor::Okno& okno, const std::string& nazwa) {
    return zapiszZrzut(*velmor::RdzenOkna::z(okno).widzet, nazwa);
}

}  // namespace testy
