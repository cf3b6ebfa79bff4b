#include "suite/pandel/Wydruk.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <memory>
#include <numeric>
#include <system_error>
#include <vector>

#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/OknoPostepu.h"

namespace pandel {

namespace {

constexpr double MarginesMm = 12;
constexpr double SzerokoscA4Mm = 210;
// Body text is never smaller; headings are larger.
constexpr double PunktyTabeli = 8;
constexpr int RozdzielczoscPdf = 600;
// A text column is not narrowed below this many characters to make a table fit, unless its texts are
// shorter.
constexpr int NajwezszaKolumnaZnakow = 10;
constexpr int WygodnaKolumnaZnakow = 24;

// DejaVu Sans carries every Polish letter and may be embedded.
QFont czcionka(double punkty, bool pogrubiona = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punkty);
    f.setBold(pogrubiona);
    return f;
}

QString q(const std::string& tekst) { return QString::fromStdString(tekst); }

double pt(double punkty, const QPaintDevice& d) { return punkty * d.logicalDpiY() / 72.0; }

// The lines a text takes in a width: broken between words, and inside a word longer than the width.
QStringList zawin(const QString& tekst, const QFont& f, double szerokosc, QPaintDevice& d) {
    if (tekst.isEmpty()) return {QString()};
    QTextLayout uklad(tekst, f, &d);
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    uklad.setTextOption(opcje);
    QStringList linie;
    uklad.beginLayout();
    for (QTextLine l = uklad.createLine(); l.isValid(); l = uklad.createLine()) {
        l.setLineWidth(std::max(szerokosc, 1.0));
        linie << tekst.mid(l.textStart(), l.textLength()).trimmed();
    }
    uklad.endLayout();
    return linie;
}

// The widths of texts in the table's two fonts on one device, each distinct text shaped once: the
// columns are measured with them and a cell that fits its column is not laid out again.
class Szerokosci {
public:
    explicit Szerokosci(QPaintDevice& d)
        : d_(d), czcionki_{czcionka(PunktyTabeli), czcionka(PunktyTabeli, true)}, zwykla_(czcionki_[0], &d),
          gruba_(czcionki_[1], &d) {}

    double tekstu(const QString& tekst, bool pogrubiona) {
        QHash<QString, double>& znane = pogrubiona ? grube_ : zwykle_;
        if (auto it = znane.constFind(tekst); it != znane.cend()) return *it;
        const double s = (pogrubiona ? gruba_ : zwykla_).horizontalAdvance(tekst);
        znane.insert(tekst, s);
        return s;
    }

    // The widest word of a text.
    double najdluzszegoSlowa(const QString& tekst, bool pogrubiona) {
        if (!tekst.contains(QLatin1Char(' '))) return tekstu(tekst, pogrubiona);
        double s = 0;
        for (const QString& slowo : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) s = std::max(s, tekstu(slowo, pogrubiona));
        return s;
    }

    // A one-line text shaped in a table font, its baseline at 0 and its left edge at 0: the glyphs the
    // painter would lay out for it. Texts that repeat (amounts, dates) are shaped once.
    const QList<QGlyphRun>& ksztalt(const QString& tekst, bool pogrubiona) {
        QHash<QString, QList<QGlyphRun>>& znane = ksztalty_[pogrubiona];
        if (auto it = znane.constFind(tekst); it != znane.cend()) return *it;
        // Bounded: a long register has many texts met once.
        if (znane.size() >= 100000) znane.clear();
        QTextLayout uklad(tekst, czcionki_[pogrubiona], &d_);
        QTextOption opcje;
        opcje.setWrapMode(QTextOption::NoWrap);
        uklad.setTextOption(opcje);
        uklad.beginLayout();
        QTextLine linia = uklad.createLine();
        uklad.endLayout();
        QList<QGlyphRun> przebiegi;
        if (linia.isValid()) {
            linia.setPosition(QPointF(0, 0));
            const double wzniesienie = linia.ascent();
            przebiegi = linia.glyphRuns();
            for (QGlyphRun& g : przebiegi) {
                QList<QPointF> polozenia = g.positions();
                for (QPointF& pp : polozenia) pp.ry() -= wzniesienie;
                g.setPositions(polozenia);
            }
        }
        return *znane.insert(tekst, przebiegi);
    }

private:
    QPaintDevice& d_;
    const QFont czcionki_[2];
    QFontMetricsF zwykla_, gruba_;
    QHash<QString, double> zwykle_, grube_;
    QHash<QString, QList<QGlyphRun>> ksztalty_[2];
};

// How wide a column may be: the least width at which its texts wrap sensibly (amounts never wrap) and
// the width at which nothing wraps and the column has the characters it asks for; both with the cell's room on either side.
struct Miara {
    double najmniej = 0;
    double naturalnie = 0;
    // What a column is given when the table is split by width: its texts wrap, but not narrowly.
    double wygodnie = 0;
};

double odstepKomorki(const QPaintDevice& d) { return pt(2.5, d); }

std::vector<Miara> miaryKolumn(const Raport& r, QPaintDevice& d, Szerokosci& sz) {
    const double znak = sz.tekstu(QStringLiteral("0"), false);
    const double odstep = 2 * odstepKomorki(d);
    std::vector<Miara> miary;
    for (size_t i = 0; i < r.kolumny.size(); ++i) {
        double komorka = 0, slowoKomorki = 0, naglowek = 0, slowoNaglowka = 0;
        for (const auto& linia : r.kolumny[i].naglowek) {
            naglowek = std::max(naglowek, sz.tekstu(q(linia), true));
            slowoNaglowka = std::max(slowoNaglowka, sz.najdluzszegoSlowa(q(linia), true));
        }
        auto zmierz = [&](const std::string& tekst, bool pogrubiony) {
            const QString t = q(tekst);
            komorka = std::max(komorka, sz.tekstu(t, pogrubiony));
            slowoKomorki = std::max(slowoKomorki, sz.najdluzszegoSlowa(t, pogrubiony));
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

QPageLayout ukladStrony(const std::vector<Miara>& miary, QPaintDevice& d) {
    const double pionowa = (SzerokoscA4Mm - 2 * MarginesMm) / 25.4 * d.logicalDpiX();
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

// The layout of a report on the pages of a device. A pass without a painter only counts the pages, so
// the footer of the painting pass can say how many there are.
class Sklad {
public:
    Sklad(const Raport& r, QPagedPaintDevice& d, const std::vector<Miara>& miary, Szerokosci& sz)
        : r_(r), d_(d), sz_(sz), szer_(d.width()), wys_(d.height()), zwykla_(czcionka(PunktyTabeli)),
          gruba_(czcionka(PunktyTabeli, true)) {
        if (!r_.kolumny.empty()) czesci_ = czesciTabeli(r_, miary, szer_);
        QFontMetricsF tabela(czcionka(PunktyTabeli), &d_);
        odstep_ = odstepKomorki(d_);
        linia_ = tabela.lineSpacing();
        wzniesienie_ = tabela.ascent();
        wzniesienieGrubej_ = QFontMetricsF(czcionka(PunktyTabeli, true), &d_).ascent();
        const QFontMetricsF stopka(czcionka(PunktyTabeli), &d_);
        stopka_ = stopka.lineSpacing() * 1.8;
        glowka_ = stopka.lineSpacing() * 2;
        data_ = r_.dataWydruku.empty() ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) : q(r_.dataWydruku);
    }

    // The rows the table's parts lay out in one pass.
    size_t wierszy() const { return czesci_.size() * r_.wiersze.size(); }
    // Called after every row laid out.
    std::function<void()> poWierszu;

    // Lays the report out, painting when given a painter; gives the number of pages.
    int przebieg(QPainter* p, int stron) {
        p_ = p;
        stron_ = stron;
        strona_ = 1;
        glowka();
        blok(r_.tytul, czcionka(14, true));
        if (!r_.podtytul.empty()) blok(r_.podtytul, czcionka(11));
        y_ += pt(8);
        pola();
        for (size_t c = 0; c < czesci_.size(); ++c) tabela(c);
        podpisy();
        stopka();
        return strona_;
    }

private:
    double pt(double punkty) const { return pandel::pt(punkty, d_); }
    double dol() const { return wys_ - stopka_; }

    void nowaStrona() {
        rysujStrone();
        stopka();
        if (p_) d_.newPage();
        ++strona_;
        glowka();
    }

    // Starts a new page unless the height still fits on this one (or the page holds only its head).
    void zmiesc(double wysokosc) {
        if (y_ > gora() && y_ + wysokosc > dol()) nowaStrona();
    }

    // Where a page's content begins, below its head.
    double gora() const { return glowka_ + pt(6); }

    // The head of every page: the firm on the left, the period and the date of printing on the right.
    void glowka() {
        y_ = gora();
        if (!p_) return;
        const QRectF miejsce(0, 0, szer_, glowka_ - pt(4));
        p_->setPen(QPen(Qt::black, pt(0.5)));
        p_->setFont(czcionka(PunktyTabeli, true));
        p_->drawText(miejsce, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, q(r_.firma));
        p_->setFont(czcionka(PunktyTabeli));
        QString prawa = q(r_.okres);
        prawa += (prawa.isEmpty() ? QString() : QStringLiteral("     ")) + QStringLiteral("Data wydruku: ") + data_;
        p_->drawText(miejsce, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, prawa);
        p_->drawLine(QPointF(0, glowka_ - pt(2)), QPointF(szer_, glowka_ - pt(2)));
    }

    void stopka() {
        if (!p_) return;
        const QRectF miejsce(0, wys_ - stopka_, szer_, stopka_);
        p_->setFont(czcionka(PunktyTabeli));
        p_->drawText(miejsce, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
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

    // One part of the table: its headings and every row, the rows flowing over pages with the headings
    // repeated. A part after the first starts a page of its own and says which part it is.
    void tabela(size_t c) {
        const CzescTabeli& cz = czesci_[c];
        if (c > 0) {
            nowaStrona();
            blok("Tabela, część " + std::to_string(c + 1) + " z " + std::to_string(czesci_.size()),
                 czcionka(PunktyTabeli, true));
            y_ += pt(4);
        }
        const auto naglowki = liniiNaglowka(cz);
        const double wysNaglowka = wysokosc(naglowki);
        const auto pierwszy = r_.wiersze.empty() ? std::vector<QStringList>{} : linieWiersza(cz, r_.wiersze.front(), false);
        zmiesc(wysNaglowka + wysokosc(pierwszy));
        naglowek(cz, naglowki, wysNaglowka);
        // The totals row is not left alone on a page: the last row goes over with it.
        const double suma = r_.suma ? wysokosc(linieWiersza(cz, *r_.suma, true)) : 0;
        for (size_t i = 0; i < r_.wiersze.size(); ++i) {
            wiersz(cz, naglowki, wysNaglowka, r_.wiersze[i], false, i + 1 == r_.wiersze.size() ? suma : 0);
            if (poWierszu) poWierszu();
        }
        if (r_.suma) wiersz(cz, naglowki, wysNaglowka, *r_.suma, true);
        rysujStrone();
        y_ += pt(6);
    }

    double wysokosc(const std::vector<QStringList>& komorki) const {
        qsizetype linii = 1;
        for (const auto& k : komorki) linii = std::max(linii, k.size());
        return static_cast<double>(linii) * linia_ + 2 * pt(1.5);
    }

    std::vector<QStringList> liniiNaglowka(const CzescTabeli& cz) {
        std::vector<QStringList> wynik;
        for (size_t j = 0; j < cz.kolumny.size(); ++j) {
            QStringList linie;
            for (const auto& l : r_.kolumny[cz.kolumny[j]].naglowek)
                linie << zawin(q(l), czcionka(PunktyTabeli, true), cz.szerokosci[j] - 2 * odstep_, d_);
            wynik.push_back(linie);
        }
        return wynik;
    }

    std::vector<QStringList> linieWiersza(const CzescTabeli& cz, const WierszRaportu& w, bool pogrubiony) {
        std::vector<QStringList> wynik;
        for (size_t j = 0; j < cz.kolumny.size(); ++j) {
            const size_t k = cz.kolumny[j];
            const QString t = k < w.size() ? q(w[k]) : QString();
            const double szerokosc = cz.szerokosci[j] - 2 * odstep_;
            // A one-line text that fits as a whole is its only line.
            if (!t.isEmpty() && !t.contains(QLatin1Char('\n')) && sz_.tekstu(t, pogrubiony) <= szerokosc)
                wynik.push_back({t.trimmed()});
            else
                wynik.push_back(zawin(t, czcionka(PunktyTabeli, pogrubiony), szerokosc, d_));
        }
        return wynik;
    }

    void naglowek(const CzescTabeli& cz, const std::vector<QStringList>& linie, double h) {
        if (p_) {
            rysujStrone();
            p_->setFont(gruba_);
            p_->setPen(QPen(Qt::black, pt(0.5)));
            double x = 0;
            for (size_t j = 0; j < cz.kolumny.size(); ++j) {
                QRectF komorka(x, y_, cz.szerokosci[j], h);
                p_->fillRect(komorka, QColor(225, 225, 225));
                p_->drawRect(komorka);
                p_->drawText(komorka.adjusted(odstep_, pt(1.5), -odstep_, 0), Qt::AlignHCenter | Qt::AlignTop,
                             linie[j].join(QLatin1Char('\n')));
                x += cz.szerokosci[j];
            }
        }
        y_ += h;
    }

    void wiersz(const CzescTabeli& cz, const std::vector<QStringList>& naglowki, double wysNaglowka,
                const WierszRaportu& w, bool pogrubiony, double zaNim = 0) {
        const auto linie = linieWiersza(cz, w, pogrubiony);
        const double h = wysokosc(linie);
        if (y_ + h + zaNim > dol()) {
            nowaStrona();
            naglowek(cz, naglowki, wysNaglowka);
        }
        if (p_) {
            // The rules of a page's rows go in one stroke when the page ends; a bold row's at once, over
            // those before it.
            if (pogrubiony) rysujStrone();
            double x = 0;
            kreski_.emplace_back(QPointF(x, y_), QPointF(x, y_ + h));
            for (double s : cz.szerokosci) {
                x += s;
                kreski_.emplace_back(QPointF(x, y_), QPointF(x, y_ + h));
            }
            kreski_.emplace_back(QPointF(0, y_ + h), QPointF(x, y_ + h));
            if (pogrubiony) kreski_.emplace_back(QPointF(0, y_), QPointF(x, y_));
            if (pogrubiony) rysujKreski(pt(0.8));
            // Each line from its baseline, placed by the width already measured.
            const double wzniesienie = pogrubiony ? wzniesienieGrubej_ : wzniesienie_;
            x = 0;
            for (size_t j = 0; j < cz.kolumny.size(); ++j) {
                const bool doPrawej = r_.kolumny[cz.kolumny[j]].wyrownanie == Wyrownanie::DoPrawej;
                double yl = y_ + pt(1.5);
                for (const QString& l : linie[j]) {
                    if (!l.isEmpty()) {
                        const double xl = doPrawej ? x + cz.szerokosci[j] - odstep_ - sz_.tekstu(l, pogrubiony) : x + odstep_;
                        dodajTekst(QPointF(xl, yl + wzniesienie), l, pogrubiony);
                    }
                    yl += linia_;
                }
                x += cz.szerokosci[j];
            }
        }
        y_ += h;
    }

    // A line of a row's text from its baseline, painted with the rest of the page's.
    void dodajTekst(QPointF linia, const QString& tekst, bool pogrubiony) {
        for (const QGlyphRun& g : sz_.ksztalt(tekst, pogrubiony)) {
            auto it = std::find_if(tekst_.begin(), tekst_.end(), [&](const Glify& t) { return t.czcionka == g.rawFont(); });
            if (it == tekst_.end()) it = tekst_.insert(tekst_.end(), Glify{g.rawFont(), {}, {}});
            it->indeksy += g.glyphIndexes();
            for (const QPointF& pp : g.positions()) it->polozenia.push_back(pp + linia);
        }
    }

    // The rows' rules and then their text gathered so far on the page.
    void rysujStrone() {
        rysujKreski();
        if (!p_) return;
        for (Glify& t : tekst_) {
            QGlyphRun g;
            g.setRawFont(t.czcionka);
            g.setGlyphIndexes(t.indeksy);
            g.setPositions(t.polozenia);
            p_->drawGlyphRun(QPointF(0, 0), g);
        }
        tekst_.clear();
    }

    // The rules gathered so far, in one stroke of a pen of the width.
    void rysujKreski(double szerokosc = -1) {
        if (!p_ || kreski_.empty()) return;
        p_->setPen(QPen(Qt::black, szerokosc < 0 ? pt(0.3) : szerokosc));
        p_->drawLines(kreski_.data(), static_cast<int>(kreski_.size()));
        kreski_.clear();
    }

    // The signature boxes of a form side by side: room to sign above a dotted line, the caption below.
    void podpisy() {
        if (r_.podpisy.empty()) return;
        const double h = pt(56);
        y_ += pt(16);
        zmiesc(h);
        if (p_) {
            rysujStrone();
            const double szer = szer_ / static_cast<double>(r_.podpisy.size());
            p_->setFont(zwykla_);
            for (size_t i = 0; i < r_.podpisy.size(); ++i) {
                const double x = szer * static_cast<double>(i);
                const double kreska = y_ + pt(36);
                p_->setPen(QPen(Qt::black, pt(0.5), Qt::DotLine));
                p_->drawLine(QPointF(x + pt(10), kreska), QPointF(x + szer - pt(10), kreska));
                p_->setPen(QPen(Qt::black, pt(0.5)));
                p_->drawText(QRectF(x, kreska + pt(2), szer, h - pt(38)), Qt::AlignHCenter | Qt::AlignTop,
                             q(r_.podpisy[i]) + QStringLiteral("\n(data i podpis)"));
            }
        }
        y_ += h;
    }

    const Raport& r_;
    QPagedPaintDevice& d_;
    Szerokosci& sz_;
    const double szer_, wys_;
    std::vector<CzescTabeli> czesci_;
    double odstep_ = 0, linia_ = 0, stopka_ = 0, glowka_ = 0, wzniesienie_ = 0, wzniesienieGrubej_ = 0;
    const QFont zwykla_, gruba_;
    std::vector<QLineF> kreski_;
    // The glyphs of the rows' text on the page, by font.
    struct Glify {
        QRawFont czcionka;
        QList<quint32> indeksy;
        QList<QPointF> polozenia;
    };
    std::vector<Glify> tekst_;
    QString data_;
    QPainter* p_ = nullptr;
    int stron_ = 0, strona_ = 1;
    double y_ = 0;
};

bool rysuj(const Raport& r, QPagedPaintDevice& d, const std::vector<Miara>& miary, Szerokosci& sz,
           bool zPostepem = false) {
    Sklad sklad(r, d, miary, sz);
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
        Szerokosci sz(pdf);
        const auto miary = miaryKolumn(r, pdf, sz);
        pdf.setPageLayout(ukladStrony(miary, pdf));
        if (!rysuj(r, pdf, miary, sz, true)) {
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
    {
        Szerokosci sz(*drukarka);
        drukarka->setPageLayout(ukladStrony(miaryKolumn(r, *drukarka, sz), *drukarka));
    }
    auto* podglad = new QPrintPreviewDialog(drukarka.get(), QApplication::activeWindow());
    podglad->setAttribute(Qt::WA_DeleteOnClose);
    podglad->setWindowModality(Qt::ApplicationModal);
    podglad->setWindowTitle(q(r.tytul));
    // The dialog keeps the report and the printer for as long as it lives.
    QObject::connect(podglad, &QPrintPreviewDialog::paintRequested, podglad,
                     [raport = r, drukarka](QPrinter* p) {
                         Szerokosci sz(*p);
                         rysuj(raport, *p, miaryKolumn(raport, *p, sz), sz);
                     });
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
