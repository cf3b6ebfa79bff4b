#include "suite/pandel/Wydruk.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <memory>
#include <numeric>
#include <system_error>
#include <vector>

#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"

namespace pandel {

namespace {

constexpr double MarginesMm = 12;
constexpr double SzerokoscA4Mm = 210;
constexpr double PunktyTabeli = 8;
constexpr int RozdzielczoscPdf = 600;

// DejaVu Sans carries every Polish letter and may be embedded.
QFont czcionka(double punkty, bool pogrubiona = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punkty);
    f.setBold(pogrubiona);
    return f;
}

QString q(const std::string& tekst) { return QString::fromStdString(tekst); }

// The widths a table's columns need at a font size: the characters the column asks for, widened to
// its longest heading line and text, and a character of room.
std::vector<double> szerokosciKolumn(const Raport& r, double punkty, const QPaintDevice& d) {
    QFontMetricsF zwykla(czcionka(punkty), &d);
    QFontMetricsF gruba(czcionka(punkty, true), &d);
    const double znak = zwykla.horizontalAdvance(QLatin1Char('0'));
    std::vector<double> szerokosci;
    for (size_t i = 0; i < r.kolumny.size(); ++i) {
        double s = r.kolumny[i].szerokosc * znak;
        for (const auto& linia : r.kolumny[i].naglowek) s = std::max(s, gruba.horizontalAdvance(q(linia)));
        for (const auto& w : r.wiersze)
            if (i < w.size()) s = std::max(s, zwykla.horizontalAdvance(q(w[i])));
        if (r.suma && i < r.suma->size()) s = std::max(s, gruba.horizontalAdvance(q((*r.suma)[i])));
        szerokosci.push_back(s + znak);
    }
    return szerokosci;
}

double suma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

QPageLayout ukladStrony(const Raport& r, const QPaintDevice& d) {
    const double pionowa = (SzerokoscA4Mm - 2 * MarginesMm) / 25.4 * d.logicalDpiX();
    const bool pozioma = suma(szerokosciKolumn(r, PunktyTabeli, d)) > pionowa;
    return QPageLayout(QPageSize(QPageSize::A4), pozioma ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(MarginesMm, MarginesMm, MarginesMm, MarginesMm), QPageLayout::Millimeter);
}

// The layout of a report on the pages of a device. A pass without a painter only counts the pages, so
// the footer of the painting pass can say how many there are.
class Sklad {
public:
    Sklad(const Raport& r, QPagedPaintDevice& d) : r_(r), d_(d), szer_(d.width()), wys_(d.height()) {
        kolumny_ = szerokosciKolumn(r_, punktyTabeli_, d_);
        // Glyph widths do not scale exactly with the size: shrink until the table fits.
        for (int proba = 0; proba < 5 && suma(kolumny_) > szer_; ++proba) {
            punktyTabeli_ *= szer_ / suma(kolumny_) * 0.995;
            kolumny_ = szerokosciKolumn(r_, punktyTabeli_, d_);
        }
        QFontMetricsF tabela(czcionka(punktyTabeli_, true), &d_);
        size_t linii = 1;
        for (const auto& k : r_.kolumny) linii = std::max(linii, k.naglowek.size());
        odstep_ = tabela.horizontalAdvance(QLatin1Char('0')) / 2;
        wiersz_ = tabela.lineSpacing() * 1.4;
        naglowekTabeli_ = tabela.lineSpacing() * static_cast<double>(linii) + 2 * odstep_;
        stopka_ = QFontMetricsF(czcionka(7), &d_).lineSpacing() * 2;
    }

    // Lays the report out, painting when given a painter; gives the number of pages.
    int przebieg(QPainter* p, int stron) {
        p_ = p;
        stron_ = stron;
        strona_ = 1;
        y_ = 0;
        blok(r_.tytul, czcionka(14, true));
        if (!r_.podtytul.empty()) blok(r_.podtytul, czcionka(11));
        y_ += pt(8);
        pola();
        if (!r_.kolumny.empty()) tabela();
        stopka();
        return strona_;
    }

private:
    double pt(double punkty) const { return punkty * d_.logicalDpiY() / 72.0; }
    double dol() const { return wys_ - stopka_; }

    void nowaStrona() {
        stopka();
        if (p_) d_.newPage();
        ++strona_;
        y_ = 0;
    }

    // Starts a new page unless the height still fits on this one (or the page is empty).
    void zmiesc(double wysokosc) {
        if (y_ > 0 && y_ + wysokosc > dol()) nowaStrona();
    }

    void stopka() {
        if (!p_) return;
        p_->setFont(czcionka(7));
        p_->drawText(QRectF(0, wys_ - stopka_, szer_, stopka_), Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("Strona %1 z %2").arg(strona_).arg(stron_));
    }

    void blok(const std::string& tekst, const QFont& f) {
        const int flagi = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const double h = QFontMetricsF(f, &d_).boundingRect(QRectF(0, 0, szer_, wys_), flagi, q(tekst)).height();
        zmiesc(h);
        if (p_) {
            p_->setFont(f);
            p_->drawText(QRectF(0, y_, szer_, h), flagi, q(tekst));
        }
        y_ += h;
    }

    // The header values: captions in a column of their own, values wrapped beside them.
    void pola() {
        std::vector<PoleRaportu> pola = r_.naglowek;
        if (!r_.kolumny.empty()) {
            if (!r_.porzadek.empty()) pola.push_back({"Porządek", r_.porzadek});
            pola.push_back({"Filtr", r_.filtr.empty() ? "brak" : r_.filtr});
        }
        if (pola.empty()) return;
        const double punkty = r_.kolumny.empty() ? 10 : 9;
        const QFont etykieta = czcionka(punkty, true), wartosc = czcionka(punkty);
        QFontMetricsF me(etykieta, &d_), mw(wartosc, &d_);
        double szerEtykiety = 0;
        for (const auto& p : pola) szerEtykiety = std::max(szerEtykiety, me.horizontalAdvance(q(p.etykieta + ":")));
        szerEtykiety = std::min(szerEtykiety + pt(punkty), szer_ * 0.45);
        const double szerWartosci = szer_ - szerEtykiety;
        const int flagi = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        for (const auto& p : pola) {
            const QString e = q(p.etykieta + ":"), w = q(p.wartosc);
            const double h = std::max(me.boundingRect(QRectF(0, 0, szerEtykiety, wys_), flagi, e).height(),
                                      mw.boundingRect(QRectF(0, 0, szerWartosci, wys_), flagi, w).height());
            zmiesc(h);
            if (p_) {
                p_->setFont(etykieta);
                p_->drawText(QRectF(0, y_, szerEtykiety, h), flagi, e);
                p_->setFont(wartosc);
                p_->drawText(QRectF(szerEtykiety, y_, szerWartosci, h), flagi, w);
            }
            y_ += h + pt(punkty) * 0.35;
        }
        y_ += pt(8);
    }

    void tabela() {
        zmiesc(naglowekTabeli_ + wiersz_);
        naglowek();
        for (const auto& w : r_.wiersze) wiersz(w, false);
        if (r_.suma) wiersz(*r_.suma, true);
    }

    void naglowek() {
        if (p_) {
            p_->setFont(czcionka(punktyTabeli_, true));
            p_->setPen(QPen(Qt::black, pt(0.5)));
            double x = 0;
            for (size_t i = 0; i < kolumny_.size(); ++i) {
                QRectF komorka(x, y_, kolumny_[i], naglowekTabeli_);
                p_->fillRect(komorka, QColor(225, 225, 225));
                p_->drawRect(komorka);
                QStringList linie;
                for (const auto& l : r_.kolumny[i].naglowek) linie << q(l);
                p_->drawText(komorka.adjusted(odstep_, odstep_, -odstep_, -odstep_), Qt::AlignHCenter | Qt::AlignTop,
                             linie.join(QLatin1Char('\n')));
                x += kolumny_[i];
            }
        }
        y_ += naglowekTabeli_;
    }

    void wiersz(const WierszRaportu& w, bool pogrubiony) {
        if (y_ + wiersz_ > dol()) {
            nowaStrona();
            naglowek();
        }
        if (p_) {
            p_->setFont(czcionka(punktyTabeli_, pogrubiony));
            p_->setPen(QPen(Qt::black, pt(pogrubiony ? 0.8 : 0.3)));
            double x = 0;
            for (size_t i = 0; i < kolumny_.size(); ++i) {
                QRectF komorka(x, y_, kolumny_[i], wiersz_);
                p_->drawLine(komorka.topLeft(), komorka.bottomLeft());
                p_->drawLine(komorka.topRight(), komorka.bottomRight());
                p_->drawLine(komorka.bottomLeft(), komorka.bottomRight());
                if (pogrubiony) p_->drawLine(komorka.topLeft(), komorka.topRight());
                const auto poziomo = r_.kolumny[i].wyrownanie == Wyrownanie::DoPrawej ? Qt::AlignRight : Qt::AlignLeft;
                if (i < w.size())
                    p_->drawText(komorka.adjusted(odstep_, 0, -odstep_, 0), poziomo | Qt::AlignVCenter | Qt::TextSingleLine,
                                 q(w[i]));
                x += kolumny_[i];
            }
        }
        y_ += wiersz_;
    }

    const Raport& r_;
    QPagedPaintDevice& d_;
    const double szer_, wys_;
    double punktyTabeli_ = PunktyTabeli;
    std::vector<double> kolumny_;
    double odstep_ = 0, wiersz_ = 0, naglowekTabeli_ = 0, stopka_ = 0;
    QPainter* p_ = nullptr;
    int stron_ = 0, strona_ = 1;
    double y_ = 0;
};

bool rysuj(const Raport& r, QPagedPaintDevice& d) {
    Sklad sklad(r, d);
    const int stron = sklad.przebieg(nullptr, 0);
    QPainter p;
    if (!p.begin(&d)) return false;
    sklad.przebieg(&p, stron);
    return p.end();
}

runtime::Status pisz(const Raport& r, QFile& plik) {
    {
        QPdfWriter pdf(&plik);
        pdf.setResolution(RozdzielczoscPdf);
        pdf.setTitle(q(r.tytul));
        pdf.setPageLayout(ukladStrony(r, pdf));
        if (!rysuj(r, pdf)) {
            plik.remove();
            return runtime::Blad{"Nie można utworzyć wydruku w pliku " + plik.fileName().toStdString() + "."};
        }
    }
    plik.close();
    if (plik.error() != QFileDevice::NoError) {
        const std::string powod = plik.errorString().toStdString();
        plik.remove();
        return runtime::Blad{"Nie można zapisać wydruku do pliku " + plik.fileName().toStdString() + ": " + powod};
    }
    return runtime::Sukces();
}

// The n-th name of a report's PDF file in the output directory.
std::filesystem::path plikWydruku(const std::filesystem::path& katalog, const Raport& r, int numer) {
    const std::string rdzen = r.nazwaPliku.empty() ? "wydruk" : r.nazwaPliku;
    return katalog / (rdzen + "-" + runtime::StrZero(numer, 4) + ".pdf");
}

void pokazPodglad(const Raport& r) {
    auto drukarka = std::make_shared<QPrinter>(QPrinter::HighResolution);
    drukarka->setDocName(q(r.tytul));
    // With no printer the print dialog can only write a file: it proposes one in the output directory
    // rather than in the user's home.
    const std::filesystem::path& katalog = ustawieniaWydruku().katalogWyjsciowy;
    if (!katalog.empty() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        std::error_code blad;
        std::filesystem::create_directories(katalog, blad);
        int numer = 1;
        while (!blad && std::filesystem::exists(plikWydruku(katalog, r, numer))) ++numer;
        if (!blad) drukarka->setOutputFileName(q(plikWydruku(katalog, r, numer).string()));
    }
    drukarka->setPageLayout(ukladStrony(r, *drukarka));
    auto* podglad = new QPrintPreviewDialog(drukarka.get(), QApplication::activeWindow());
    podglad->setAttribute(Qt::WA_DeleteOnClose);
    podglad->setWindowModality(Qt::ApplicationModal);
    podglad->setWindowTitle(q(r.tytul));
    // The dialog keeps the report and the printer for as long as it lives.
    QObject::connect(podglad, &QPrintPreviewDialog::paintRequested, podglad,
                     [raport = r, drukarka](QPrinter* p) { rysuj(raport, *p); });
    podglad->show();
}

}  // namespace

runtime::Status ZapiszPdf(const Raport& raport, const std::filesystem::path& plik) {
    QFile f(q(plik.string()));
    if (!f.open(QIODevice::WriteOnly))
        return runtime::Blad{"Nie można zapisać wydruku do pliku " + plik.string() + ": " + f.errorString().toStdString()};
    return pisz(raport, f);
}

std::filesystem::path Wydrukuj(const Raport& raport) {
    const UstawieniaWydruku& u = ustawieniaWydruku();
    if (u.podglad) {
        pokazPodglad(raport);
        return {};
    }
    if (u.katalogWyjsciowy.empty()) {
        trisko::Niepowodzenie("Nie ustawiono katalogu wydruków.");
        return {};
    }
    std::error_code blad;
    std::filesystem::create_directories(u.katalogWyjsciowy, blad);
    if (blad) {
        trisko::Niepowodzenie("Nie można utworzyć katalogu wydruków " + u.katalogWyjsciowy.string() + ": " + blad.message());
        return {};
    }
    for (int numer = 1;; ++numer) {
        const auto plik = plikWydruku(u.katalogWyjsciowy, raport, numer);
        if (std::filesystem::exists(plik)) continue;
        QFile f(q(plik.string()));
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (std::filesystem::exists(plik)) continue;  // another process took the name first
            trisko::Niepowodzenie("Nie można zapisać wydruku do pliku " + plik.string() + ": " + f.errorString().toStdString());
            return {};
        }
        if (auto s = pisz(raport, f); !s) {
            trisko::Niepowodzenie(s.blad().komunikat);
            return {};
        }
        return plik;
    }
}

}  // namespace pandel
