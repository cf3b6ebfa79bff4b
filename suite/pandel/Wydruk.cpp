#include "suite/pandel/Wydruk.h"

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QFile>
#include <QGlyphRun>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "suite/pandel/PlikPdf.h"
#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/OknoPostepu.h"

namespace pandel {

namespace {

// The layout is in points, from the top left corner of the page's printable area.
constexpr double MarginesMm = 12;
constexpr double SzerokoscA4Mm = 210;
// Body text is never smaller; headings are larger.
constexpr double PunktyTabeli = 8;
// A text column is not narrowed below this many characters to make a table fit, unless its texts are
// shorter.
constexpr int NajwezszaKolumnaZnakow = 10;
constexpr int WygodnaKolumnaZnakow = 24;
// The room on either side of a cell's text.
constexpr double OdstepKomorki = 2.5;

// A face of the printouts' font at a size, measured in points character by character: a text is
// drawn exactly as wide as it is measured.
struct Pismo {
    const pdf::Kroj* kroj;
    double punkty;

    double szerokosc(QStringView t) const { return kroj->szerokosc(t) * punkty; }
    double szerokosc(std::string_view t) const { return kroj->szerokosc(t) * punkty; }
    double linia() const { return kroj->linia() * punkty; }
    double wzniesienie() const { return kroj->wzniesienie() * punkty; }
    double zejscie() const { return kroj->zejscie() * punkty; }
};

Pismo pismo(double punkty, bool pogrubione = false) { return {&pdf::kroj(pogrubione), punkty}; }

QString q(const std::string& tekst) { return QString::fromStdString(tekst); }

// The lines a text takes in a width: broken at its line breaks, between words (or after a hyphen
// inside a word) and, inside a word longer than the width, anywhere.
QStringList zawin(const QString& tekst, const Pismo& p, double szerokosc) {
    QStringList linie;
    const QStringView t(tekst);
    const double granica = std::max(szerokosc, 1.0) / p.punkty;
    auto dodaj = [&](qsizetype a, qsizetype b) { linie << t.mid(a, b - a).trimmed().toString(); };
    for (qsizetype akapit = 0;;) {
        qsizetype koniec = tekst.indexOf(QLatin1Char('\n'), akapit);
        if (koniec < 0) koniec = t.size();
        // Greedily: the last place to break and the width up to it.
        qsizetype poczatek = akapit, przerwa = -1;
        double w = 0, wPrzerwy = 0;
        for (qsizetype i = akapit; i < koniec;) {
            const qsizetype tu = i;
            const char32_t c = pdf::nastepnyZnak(t, i);
            const double s = p.kroj->znak(c).szerokosc;
            if (c == U' ') {  // blanks hang past the edge
                w += s;
                przerwa = i;
                wPrzerwy = w;
                continue;
            }
            if (w + s > granica && tu > poczatek) {
                if (przerwa > poczatek) {
                    dodaj(poczatek, przerwa);
                    poczatek = przerwa;
                    w -= wPrzerwy;
                }
                if (w + s > granica && tu > poczatek) {
                    dodaj(poczatek, tu);
                    poczatek = tu;
                    w = 0;
                }
                przerwa = -1;
            }
            w += s;
            if (c == U'-' && tu > poczatek && i < koniec && t[i] != QLatin1Char(' ') && !t[i].isDigit()) {
                przerwa = i;
                wPrzerwy = w;
            }
        }
        dodaj(poczatek, koniec);
        if (koniec >= t.size()) break;
        akapit = koniec + 1;
    }
    return linie;
}

// The widest word of a text.
double najdluzszegoSlowa(std::string_view tekst, const Pismo& p) {
    double s = 0;
    for (size_t a = 0; a < tekst.size();) {
        const size_t b = std::min(tekst.find(' ', a), tekst.size());
        s = std::max(s, p.szerokosc(tekst.substr(a, b - a)));
        a = b + 1;
    }
    return s;
}

// A text without the blanks at its ends.
std::string_view bezOdstepow(std::string_view t) {
    constexpr std::string_view odstepy = " \t\r\n\v\f";
    const size_t a = t.find_first_not_of(odstepy);
    if (a == std::string_view::npos) return {};
    return t.substr(a, t.find_last_not_of(odstepy) - a + 1);
}

// How wide a column may be: the least width at which its texts wrap sensibly (amounts never wrap) and
// the width at which nothing wraps and the column has the characters it asks for; both with the cell's room on either side.
struct Miara {
    double najmniej = 0;
    double naturalnie = 0;
    // What a column is given when the table is split by width: its texts wrap, but not narrowly.
    double wygodnie = 0;
};

std::vector<Miara> miaryKolumn(const Raport& r) {
    const Pismo zwykle = pismo(PunktyTabeli), grube = pismo(PunktyTabeli, true);
    const double znak = zwykle.szerokosc(u"0");
    const double odstep = 2 * OdstepKomorki;
    std::vector<Miara> miary;
    for (size_t i = 0; i < r.kolumny.size(); ++i) {
        double komorka = 0, slowoKomorki = 0, naglowek = 0, slowoNaglowka = 0;
        for (const std::string& linia : r.kolumny[i].naglowek) {
            naglowek = std::max(naglowek, grube.szerokosc(std::string_view(linia)));
            slowoNaglowka = std::max(slowoNaglowka, najdluzszegoSlowa(linia, grube));
        }
        auto zmierz = [&](std::string_view t, bool pogrubiony) {
            const Pismo& p = pogrubiony ? grube : zwykle;
            komorka = std::max(komorka, p.szerokosc(t));
            slowoKomorki = std::max(slowoKomorki, najdluzszegoSlowa(t, p));
        };
        for (const auto& w : r.wiersze)
            if (i < w.size()) zmierz(w[i], false);
        if (r.suma && i < r.suma->size()) zmierz((*r.suma)[i], true);
        Miara m;
        if (r.kolumny[i].wyrownanie == Wyrownanie::DoPrawej)
            m.najmniej = std::max(komorka, slowoNaglowka);
        else
            m.najmniej = std::max({slowoKomorki, slowoNaglowka, std::min(komorka, NajwezszaKolumnaZnakow * znak)});
        m.naturalnie = std::max({m.najmniej, komorka, naglowek, r.kolumny[i].szerokosc * znak});
        m.wygodnie = std::max(m.najmniej, std::min(std::max(komorka, naglowek), WygodnaKolumnaZnakow * znak));
        m.najmniej += odstep;
        m.naturalnie += odstep;
        m.wygodnie += odstep;
        miary.push_back(m);
    }
    return miary;
}

QPageLayout ukladStrony(const std::vector<Miara>& miary) {
    const double pionowa = (SzerokoscA4Mm - 2 * MarginesMm) / 25.4 * 72;
    double naturalnie = 0;
    for (const auto& m : miary) naturalnie += m.naturalnie;
    const bool pozioma = naturalnie > pionowa;
    return QPageLayout(QPageSize(QPageSize::A4), pozioma ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(MarginesMm, MarginesMm, MarginesMm, MarginesMm), QPageLayout::Millimeter);
}

// A part of the table as wide as the page: the columns it prints, in the table's order, and their widths.
struct CzescTabeli {
    std::vector<size_t> kolumny;
    std::vector<double> szerokosci;
};

// The widths of some columns in a width: natural when they fit, else each narrowed towards its
// comfortable width (or, when those do not fit either, its least) in proportion to what it can give,
// and below the least in proportion to its width.
std::vector<double> dopasuj(const std::vector<Miara>& miary, const std::vector<size_t>& kolumny, double szerokosc) {
    double najmniej = 0, wygodnie = 0, naturalnie = 0;
    for (size_t k : kolumny) {
        najmniej += miary[k].najmniej;
        wygodnie += miary[k].wygodnie;
        naturalnie += miary[k].naturalnie;
    }
    const bool wygodna = wygodnie <= szerokosc;
    const double podstawa = wygodna ? wygodnie : najmniej;
    std::vector<double> s;
    for (size_t k : kolumny) {
        const Miara& m = miary[k];
        const double dolna = wygodna ? m.wygodnie : m.najmniej;
        if (naturalnie <= szerokosc)
            s.push_back(m.naturalnie);
        else if (podstawa <= szerokosc)
            s.push_back(dolna + (m.naturalnie - dolna) * (szerokosc - podstawa) / (naturalnie - podstawa));
        else
            s.push_back(m.najmniej * szerokosc / najmniej);
    }
    return s;
}

// The table in parts as wide as the page. When even its narrowest columns do not fit, the columns that
// identify a row start every part and the others follow in their order, as many as fit at a width
// that lets their texts wrap without being squeezed.
std::vector<CzescTabeli> czesciTabeli(const Raport& r, const std::vector<Miara>& miary, double szerokosc) {
    auto najmniej = [&](const std::vector<size_t>& kolumny) {
        double s = 0;
        for (size_t k : kolumny) s += miary[k].najmniej;
        return s;
    };
    auto wygodnie = [&](const std::vector<size_t>& kolumny) {
        double s = 0;
        for (size_t k : kolumny) s += miary[k].wygodnie;
        return s;
    };
    std::vector<size_t> wszystkie(miary.size());
    std::iota(wszystkie.begin(), wszystkie.end(), size_t{0});
    std::vector<std::vector<size_t>> grupy;
    if (najmniej(wszystkie) <= szerokosc) {
        grupy.push_back(wszystkie);
    } else {
        std::vector<size_t> stale, reszta;
        for (size_t k : wszystkie) (r.kolumny[k].identyfikuje ? stale : reszta).push_back(k);
        if (stale.empty() || wygodnie(stale) > szerokosc / 2) stale = {stale.empty() ? size_t{0} : stale.front()};
        std::erase_if(reszta, [&](size_t k) { return std::find(stale.begin(), stale.end(), k) != stale.end(); });
        std::vector<size_t> grupa;
        for (size_t k : reszta) {
            if (!grupa.empty() && wygodnie(stale) + wygodnie(grupa) + miary[k].wygodnie > szerokosc) {
                grupy.push_back(grupa);
                grupa.clear();
            }
            grupa.push_back(k);
        }
        if (!grupa.empty() || grupy.empty()) grupy.push_back(grupa);
        for (auto& g : grupy) {
            g.insert(g.end(), stale.begin(), stale.end());
            std::sort(g.begin(), g.end());
        }
    }
    std::vector<CzescTabeli> czesci;
    for (auto& g : grupy) czesci.push_back({g, dopasuj(miary, g, szerokosc)});
    return czesci;
}

// The layout of a report on pages of a size. A pass without a drawing only counts the pages, so the
// footer of the drawing pass can say how many there are.
class Sklad {
public:
    Sklad(const Raport& r, QSizeF obszar, const std::vector<Miara>& miary)
        : r_(r), szer_(obszar.width()), wys_(obszar.height()), zwykla_(pismo(PunktyTabeli)),
          gruba_(pismo(PunktyTabeli, true)) {
        if (!r_.kolumny.empty()) czesci_ = czesciTabeli(r_, miary, szer_);
        linia_ = zwykla_.linia();
        stopka_ = linia_ * 1.8;
        glowka_ = linia_ * 2;
        data_ = r_.dataWydruku.empty() ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) : q(r_.dataWydruku);
    }

    // The rows the table's parts lay out in one pass.
    size_t wierszy() const { return czesci_.size() * r_.wiersze.size(); }
    // Called after every row laid out.
    std::function<void()> poWierszu;

    // Lays the report out, drawing when given where; gives the number of pages.
    int przebieg(pdf::Rysownik* p, int stron) {
        p_ = p;
        stron_ = stron;
        strona_ = 1;
        glowka();
        blok(r_.tytul, pismo(14, true));
        if (!r_.podtytul.empty()) blok(r_.podtytul, pismo(11));
        y_ += 8;
        pola();
        for (size_t c = 0; c < czesci_.size(); ++c) tabela(c);
        podpisy();
        stopka();
        return strona_;
    }

private:
    double dol() const { return wys_ - stopka_; }

    void nowaStrona() {
        rysujKreski();
        stopka();
        if (p_) p_->nowaStrona();
        ++strona_;
        glowka();
    }

    // Starts a new page unless the height still fits on this one (or the page holds only its head).
    void zmiesc(double wysokosc) {
        if (y_ > gora() && y_ + wysokosc > dol()) nowaStrona();
    }

    // Where a page's content begins, below its head.
    double gora() const { return glowka_ + 6; }

    // One line of text from the left end of its baseline.
    void napis(const Pismo& f, double x, double y, std::string_view t) {
        if (!t.empty()) p_->tekst(*f.kroj, f.punkty, x, y, t);
    }
    void napis(const Pismo& f, double x, double y, const QString& t) {
        if (t.isEmpty()) return;
        const QByteArray utf8 = t.toUtf8();
        napis(f, x, y, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    }

    // Lines one below the other, the first one's top at y: each from x, or centred in the width
    // that begins at x when one is given.
    void linieTekstu(const QStringList& linie, const Pismo& f, double x, double y, double wysrodkujW = -1) {
        double yl = y + f.wzniesienie();
        for (const QString& l : linie) {
            napis(f, wysrodkujW < 0 ? x : x + (wysrodkujW - f.szerokosc(l)) / 2, yl, l);
            yl += f.linia();
        }
    }

    // The head of every page: the firm on the left, the period and the date of printing on the right.
    void glowka() {
        y_ = gora();
        if (!p_) return;
        const double dolTekstu = glowka_ - 4;
        napis(gruba_, 0, dolTekstu - gruba_.zejscie(), q(r_.firma));
        QString prawa = q(r_.okres);
        prawa += (prawa.isEmpty() ? QString() : QStringLiteral("     ")) + QStringLiteral("Data wydruku: ") + data_;
        napis(zwykla_, szer_ - zwykla_.szerokosc(prawa), dolTekstu - zwykla_.zejscie(), prawa);
        const QLineF kreska(0, glowka_ - 2, szer_, glowka_ - 2);
        p_->linie(&kreska, 1, 0.5);
    }

    void stopka() {
        if (!p_) return;
        const QString t = QStringLiteral("Strona %1 z %2").arg(strona_).arg(stron_);
        napis(zwykla_, szer_ - zwykla_.szerokosc(t), wys_ - zwykla_.zejscie(), t);
    }

    void blok(const std::string& tekst, const Pismo& f) {
        const QStringList linie = zawin(q(tekst), f, szer_);
        const double h = static_cast<double>(linie.size()) * f.linia();
        zmiesc(h);
        if (p_) linieTekstu(linie, f, 0, y_);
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
        const Pismo etykieta = pismo(punkty, true), wartosc = pismo(punkty);
        double szerEtykiety = 0;
        for (const auto& p : pola) szerEtykiety = std::max(szerEtykiety, etykieta.szerokosc(q(p.etykieta + ":")));
        szerEtykiety = std::min(szerEtykiety + punkty, szer_ * 0.45);
        const double szerWartosci = szer_ - szerEtykiety;
        for (const auto& p : pola) {
            const QStringList e = zawin(q(p.etykieta + ":"), etykieta, szerEtykiety);
            const QStringList w = zawin(q(p.wartosc), wartosc, szerWartosci);
            const double h = std::max(static_cast<double>(e.size()) * etykieta.linia(),
                                      static_cast<double>(w.size()) * wartosc.linia());
            zmiesc(h);
            if (p_) {
                linieTekstu(e, etykieta, 0, y_);
                linieTekstu(w, wartosc, szerEtykiety, y_);
            }
            y_ += h + punkty * 0.35;
        }
        y_ += 8;
    }

    // One part of the table: its headings and every row, the rows flowing over pages with the headings
    // repeated. A part after the first starts a page of its own and says which part it is.
    void tabela(size_t c) {
        const CzescTabeli& cz = czesci_[c];
        if (c > 0) {
            nowaStrona();
            blok("Tabela, część " + std::to_string(c + 1) + " z " + std::to_string(czesci_.size()), gruba_);
            y_ += 4;
        }
        const auto naglowki = liniiNaglowka(cz);
        const double wysNaglowka = wysokosc(naglowki);
        const auto pierwszy = r_.wiersze.empty() ? std::vector<Komorka>{} : linieWiersza(cz, r_.wiersze.front(), false);
        zmiesc(wysNaglowka + wysokosc(pierwszy));
        naglowek(cz, naglowki, wysNaglowka);
        // The totals row is not left alone on a page: the last row goes over with it.
        const double suma = r_.suma ? wysokosc(linieWiersza(cz, *r_.suma, true)) : 0;
        for (size_t i = 0; i < r_.wiersze.size(); ++i) {
            wiersz(cz, naglowki, wysNaglowka, r_.wiersze[i], false, i + 1 == r_.wiersze.size() ? suma : 0);
            if (poWierszu) poWierszu();
        }
        if (r_.suma) wiersz(cz, naglowki, wysNaglowka, *r_.suma, true);
        rysujKreski();
        y_ += 6;
    }

    // The lines of a cell: a text that fits on one line is itself, in the report's text; one that
    // wraps, its lines.
    struct Komorka {
        std::string_view jedna;
        QStringList linie;

        qsizetype linii() const { return linie.isEmpty() ? 1 : linie.size(); }
    };

    double wysokosc(const std::vector<Komorka>& komorki) const {
        qsizetype linii = 1;
        for (const auto& k : komorki) linii = std::max(linii, k.linii());
        return static_cast<double>(linii) * linia_ + 2 * 1.5;
    }

    std::vector<Komorka> liniiNaglowka(const CzescTabeli& cz) {
        std::vector<Komorka> wynik;
        for (size_t j = 0; j < cz.kolumny.size(); ++j) {
            QStringList linie;
            for (const auto& l : r_.kolumny[cz.kolumny[j]].naglowek)
                linie << zawin(q(l), gruba_, cz.szerokosci[j] - 2 * OdstepKomorki);
            wynik.push_back({{}, linie});
        }
        return wynik;
    }

    std::vector<Komorka> linieWiersza(const CzescTabeli& cz, const WierszRaportu& w, bool pogrubiony) {
        const Pismo& f = pogrubiony ? gruba_ : zwykla_;
        std::vector<Komorka> wynik(cz.kolumny.size());
        for (size_t j = 0; j < cz.kolumny.size(); ++j) {
            const size_t k = cz.kolumny[j];
            const std::string_view t = k < w.size() ? std::string_view(w[k]) : std::string_view();
            const double szerokosc = cz.szerokosci[j] - 2 * OdstepKomorki;
            // A one-line text that fits as a whole is its only line.
            if (!t.empty() && t.find('\n') == std::string_view::npos && f.szerokosc(t) <= szerokosc)
                wynik[j].jedna = bezOdstepow(t);
            else
                wynik[j].linie = zawin(q(std::string(t)), f, szerokosc);
        }
        return wynik;
    }

    void naglowek(const CzescTabeli& cz, const std::vector<Komorka>& linie, double h) {
        if (p_) {
            rysujKreski();
            double x = 0;
            for (size_t j = 0; j < cz.kolumny.size(); ++j) {
                p_->komorka(QRectF(x, y_, cz.szerokosci[j], h), 0.5);
                linieTekstu(linie[j].linie, gruba_, x + OdstepKomorki, y_ + 1.5, cz.szerokosci[j] - 2 * OdstepKomorki);
                x += cz.szerokosci[j];
            }
        }
        y_ += h;
    }

    void wiersz(const CzescTabeli& cz, const std::vector<Komorka>& naglowki, double wysNaglowka,
                const WierszRaportu& w, bool pogrubiony, double zaNim = 0) {
        const auto linie = linieWiersza(cz, w, pogrubiony);
        const double h = wysokosc(linie);
        if (y_ + h + zaNim > dol()) {
            nowaStrona();
            naglowek(cz, naglowki, wysNaglowka);
        }
        if (p_) {
            // The rules of a page's rows go in one stroke when the page ends, the columns' rules each
            // one line down the rows; a bold row's at once, over those before it.
            if (pogrubiony) rysujKreski();
            if (!pionowe_) pionowe_ = Pionowe{&cz, y_, y_};
            pionowe_->dol = y_ + h;
            const double prawy = std::accumulate(cz.szerokosci.begin(), cz.szerokosci.end(), 0.0);
            kreski_.emplace_back(QPointF(0, y_ + h), QPointF(prawy, y_ + h));
            if (pogrubiony) kreski_.emplace_back(QPointF(0, y_), QPointF(prawy, y_));
            if (pogrubiony) rysujKreski(0.8);
            // Each line from its baseline, placed by the width measured.
            const Pismo& f = pogrubiony ? gruba_ : zwykla_;
            double x = 0;
            for (size_t j = 0; j < cz.kolumny.size(); ++j) {
                const bool doPrawej = r_.kolumny[cz.kolumny[j]].wyrownanie == Wyrownanie::DoPrawej;
                const double yl = y_ + 1.5 + f.wzniesienie(), prawy = x + cz.szerokosci[j] - OdstepKomorki;
                if (linie[j].linie.isEmpty())
                    napis(f, doPrawej ? prawy - f.szerokosc(linie[j].jedna) : x + OdstepKomorki, yl, linie[j].jedna);
                for (qsizetype i = 0; i < linie[j].linie.size(); ++i) {
                    const QString& l = linie[j].linie[i];
                    napis(f, doPrawej ? prawy - f.szerokosc(l) : x + OdstepKomorki, yl + static_cast<double>(i) * linia_, l);
                }
                x += cz.szerokosci[j];
            }
        }
        y_ += h;
    }

    // The rules gathered so far, in one stroke of a pen of the width.
    void rysujKreski(double szerokosc = 0.3) {
        if (!p_) return;
        if (pionowe_) {
            double x = 0;
            kreski_.emplace_back(QPointF(x, pionowe_->gora), QPointF(x, pionowe_->dol));
            for (double s : pionowe_->czesc->szerokosci) {
                x += s;
                kreski_.emplace_back(QPointF(x, pionowe_->gora), QPointF(x, pionowe_->dol));
            }
            pionowe_.reset();
        }
        if (kreski_.empty()) return;
        p_->linie(kreski_.data(), kreski_.size(), szerokosc);
        kreski_.clear();
    }

    // The signature boxes of a form side by side: room to sign above a dotted line, the caption below.
    void podpisy() {
        if (r_.podpisy.empty()) return;
        const double h = 56;
        y_ += 16;
        zmiesc(h);
        if (p_) {
            rysujKreski();
            const double szer = szer_ / static_cast<double>(r_.podpisy.size());
            for (size_t i = 0; i < r_.podpisy.size(); ++i) {
                const double x = szer * static_cast<double>(i);
                const double kreska = y_ + 36;
                const QLineF linia(x + 10, kreska, x + szer - 10, kreska);
                p_->linie(&linia, 1, 0.5, true);
                QStringList linie = q(r_.podpisy[i]).split(QLatin1Char('\n'));
                linie << QStringLiteral("(data i podpis)");
                linieTekstu(linie, zwykla_, x, kreska + 2, szer);
            }
        }
        y_ += h;
    }

    const Raport& r_;
    const double szer_, wys_;
    const Pismo zwykla_, gruba_;
    std::vector<CzescTabeli> czesci_;
    double linia_ = 0, stopka_ = 0, glowka_ = 0;
    std::vector<QLineF> kreski_;
    // The rows drawn since the rules were last stroked, whose columns' rules are still to draw.
    struct Pionowe {
        const CzescTabeli* czesc;
        double gora, dol;
    };
    std::optional<Pionowe> pionowe_;
    QString data_;
    pdf::Rysownik* p_ = nullptr;
    int stron_ = 0, strona_ = 1;
    double y_ = 0;
};

// Draws on a printer or its preview through a painter set to points, with the glyphs and advances the
// layout measured; the text of a page goes in one glyph run per font and size.
class RysownikMalarza : public pdf::Rysownik {
public:
    RysownikMalarza(QPainter& p, QPagedPaintDevice& d) : p_(p), d_(d) {}
    ~RysownikMalarza() override { wypchnij(); }

    void tekst(const pdf::Kroj& k, double punkty, double x, double y, std::string_view t) override {
        auto it = std::find_if(tekst_.begin(), tekst_.end(), [&](const Glify& g) { return g.kroj == &k && g.punkty == punkty; });
        if (it == tekst_.end()) {
            QRawFont f = k.surowa();
            f.setPixelSize(punkty);
            it = tekst_.insert(tekst_.end(), Glify{&k, punkty, f, {}, {}});
        }
        for (size_t i = 0; i < t.size();) {
            const pdf::Kroj::Znak z = k.znak(pdf::nastepnyZnak(t, i));
            it->indeksy.push_back(z.glif);
            it->polozenia.push_back(QPointF(x, y));
            x += z.szerokosc * punkty;
        }
    }

    void linie(const QLineF* l, size_t ile, double grubosc, bool kropkowane) override {
        p_.setPen(QPen(Qt::black, grubosc, kropkowane ? Qt::DotLine : Qt::SolidLine));
        p_.drawLines(l, static_cast<int>(ile));
    }

    void komorka(const QRectF& r, double grubosc) override {
        wypchnij();
        p_.fillRect(r, QColor(225, 225, 225));
        p_.setPen(QPen(Qt::black, grubosc));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r);
    }

    void nowaStrona() override {
        wypchnij();
        d_.newPage();
    }

private:
    void wypchnij() {
        for (Glify& t : tekst_) {
            QGlyphRun g;
            g.setRawFont(t.czcionka);
            g.setGlyphIndexes(t.indeksy);
            g.setPositions(t.polozenia);
            p_.drawGlyphRun(QPointF(0, 0), g);
        }
        tekst_.clear();
    }

    QPainter& p_;
    QPagedPaintDevice& d_;
    struct Glify {
        const pdf::Kroj* kroj;
        double punkty;
        QRawFont czcionka;
        QList<quint32> indeksy;
        QList<QPointF> polozenia;
    };
    std::vector<Glify> tekst_;
};

// Lays the report out on pages of the size twice: to count the pages, then drawing them as maluj
// says; gives what maluj gives.
bool rysuj(const Raport& r, QSizeF obszar, const std::vector<Miara>& miary, bool zPostepem,
           const std::function<bool(Sklad&, int)>& maluj) {
    Sklad sklad(r, obszar, miary);
    // A long table shows its progress over both passes, the rest of the program repainting meanwhile.
    std::optional<velmor::OknoPostepu> postep;
    if (zPostepem && sklad.wierszy() > 0) {
        trisko::ZachowajObszar zachowany;
        postep.emplace(static_cast<int>(std::min<size_t>(2 * sklad.wierszy(), INT_MAX)));
        sklad.poWierszu = [&postep] {
            trisko::ZachowajObszar zachowany;
            postep->Zrob();
        };
    }
    const int stron = sklad.przebieg(nullptr, 0);
    return maluj(sklad, stron);
}

bool rysujNaDrukarce(const Raport& r, QPrinter& d) {
    const QSizeF obszar = d.pageLayout().paintRect(QPageLayout::Point).size();
    return rysuj(r, obszar, miaryKolumn(r), false, [&](Sklad& sklad, int stron) {
        QPainter p;
        if (!p.begin(&d)) return false;
        p.scale(d.logicalDpiX() / 72.0, d.logicalDpiY() / 72.0);
        {
            RysownikMalarza m(p, d);
            sklad.przebieg(&m, stron);
        }
        return p.end();
    });
}

runtime::Status pisz(const Raport& r, QFile& plik) {
    const auto miary = miaryKolumn(r);
    const QPageLayout uklad = ukladStrony(miary);
    const QRectF strona = uklad.fullRect(QPageLayout::Point), obszar = uklad.paintRect(QPageLayout::Point);
    const bool zapisany = rysuj(r, obszar.size(), miary, true, [&](Sklad& sklad, int stron) {
        pdf::PlikPdf pdf(plik, q(r.tytul), strona.size(), obszar.topLeft());
        sklad.przebieg(&pdf, stron);
        return pdf.zakoncz();
    });
    plik.close();
    if (!zapisany || plik.error() != QFileDevice::NoError) {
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
    drukarka->setPageLayout(ukladStrony(miaryKolumn(r)));
    auto* podglad = new QPrintPreviewDialog(drukarka.get(), QApplication::activeWindow());
    podglad->setAttribute(Qt::WA_DeleteOnClose);
    podglad->setWindowModality(Qt::ApplicationModal);
    podglad->setWindowTitle(q(r.tytul));
    // The dialog keeps the report and the printer for as long as it lives.
    QObject::connect(podglad, &QPrintPreviewDialog::paintRequested, podglad,
                     [raport = r, drukarka](QPrinter* p) { rysujNaDrukarce(raport, *p); });
    podglad->show();
}

}  // namespace

// Writes to exactly the path given, replacing the contents of an existing file, and returns
// failures without showing a message.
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
