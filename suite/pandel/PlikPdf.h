#pragma once
// Inside pandel only: the printouts' two faces measured glyph by glyph, the drawing calls a layout makes,
// and a PDF file written page by page with its fonts embedded as subsets.
#include <QByteArray>
#include <QHash>
#include <QLineF>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

namespace pandel::pdf {

// A code point of a text from the position, which it moves past it.
inline char32_t nastepnyZnak(QStringView t, qsizetype& i) {
    const QChar c = t[i++];
    if (c.isHighSurrogate() && i < t.size() && t[i].isLowSurrogate()) return QChar::surrogateToUcs4(c, t[i++]);
    return c.unicode();
}

// The same in UTF-8, the reports' own texts; a malformed sequence is one replacement character.
inline char32_t nastepnyZnak(std::string_view t, size_t& i) {
    const auto c = static_cast<unsigned char>(t[i++]);
    if (c < 0x80) return c;
    int dalszych = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (dalszych == 0 || c >= 0xF8) return U'\uFFFD';
    char32_t u = c & (0x3F >> dalszych);
    for (; dalszych > 0 && i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80; --dalszych)
        u = (u << 6) | (static_cast<unsigned char>(t[i++]) & 0x3F);
    return dalszych || u > 0x10FFFF ? U'\uFFFD' : u;
}

// A control character (a tab, a line break in a one-line text, a carriage return of a memo) prints as
// a blank, as it reads back.
inline bool drukowanyJakOdstep(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

// One face of DejaVu Sans, the printouts' font: every Polish letter, and it may be embedded. A
// character's glyph and advance are looked up once and kept, so a text is measured and drawn with table
// lookups and no shaping (no kerning: what is measured is what is drawn). Lengths are in ems.
class Kroj {
public:
    struct Znak {
        uint16_t glif = 0;
        float szerokosc = -1;  // below 0: not looked up yet
    };

    explicit Kroj(bool pogrubiony);

    Znak znak(char32_t c) const {
        if (c < 0x10000) {
            const Znak& z = bmp_[c];
            if (z.szerokosc >= 0) return z;
        }
        return wyszukaj(c);
    }
    double szerokosc(QStringView tekst) const {
        double s = 0;
        for (qsizetype i = 0; i < tekst.size();) s += znak(nastepnyZnak(tekst, i)).szerokosc;
        return s;
    }
    double szerokosc(std::string_view tekst) const {
        double s = 0;
        for (size_t i = 0; i < tekst.size();) s += znak(nastepnyZnak(tekst, i)).szerokosc;
        return s;
    }
    double szerokoscGlifu(uint16_t glif) const;

    bool pogrubiony() const { return pogrubiony_; }
    // Above and below the baseline, and the gap to the next line.
    double wzniesienie() const { return wzniesienie_; }
    double zejscie() const { return zejscie_; }
    double linia() const { return wzniesienie_ + zejscie_ + przerwa_; }
    int glifow() const { return glifow_; }
    // The PostScript name, "DejaVuSans" or "DejaVuSans-Bold".
    const std::string& nazwa() const { return nazwa_; }
    // The font program's table of the tag, empty when the font has none.
    QByteArray tabela(const char* tag) const;
    // At a pixel size of one em.
    const QRawFont& surowa() const { return surowa_; }

private:
    Znak wyszukaj(char32_t c) const;

    bool pogrubiony_;
    QRawFont surowa_;
    QByteArray hmtx_;
    int jednostek_ = 2048, glifow_ = 0, metryk_ = 0;
    double wzniesienie_ = 0, zejscie_ = 0, przerwa_ = 0;
    std::string nazwa_;
    mutable std::vector<Znak> bmp_;
    mutable QHash<char32_t, Znak> poza_;
};

// The regular or the bold face, loaded once.
const Kroj& kroj(bool pogrubiony);

// What a page layout draws, in points from the top left corner of the page's printable area; a text
// (UTF-8) from the left end of its baseline.
class Rysownik {
public:
    virtual ~Rysownik() = default;
    virtual void tekst(const Kroj& k, double punkty, double x, double y, std::string_view t) = 0;
    virtual void linie(const QLineF* linie, size_t ile, double grubosc, bool kropkowane = false) = 0;
    // A heading cell: filled grey and outlined.
    virtual void komorka(const QRectF& r, double grubosc) = 0;
    virtual void nowaStrona() = 0;
};

// A PDF file written as it is drawn: each page goes out compressed when the next begins, the fonts (the
// glyphs the pages used, with their widths and the characters they stand for) and the cross-reference
// table at the end.
class PlikPdf : public Rysownik {
public:
    // Pages of the size in points, drawn from the offset of their printable area.
    PlikPdf(QIODevice& wyjscie, const QString& tytul, QSizeF strona, QPointF poczatek);
    ~PlikPdf() override;
    PlikPdf(const PlikPdf&) = delete;
    PlikPdf& operator=(const PlikPdf&) = delete;

    void tekst(const Kroj& k, double punkty, double x, double y, std::string_view t) override;
    void linie(const QLineF* linie, size_t ile, double grubosc, bool kropkowane = false) override;
    void komorka(const QRectF& r, double grubosc) override;
    void nowaStrona() override;

    // Writes the last page and the rest of the file; false when a write failed.
    bool zakoncz();

private:
    struct Czcionka {
        const Kroj* kroj = nullptr;
        int obiekt = 0;  // of the Type0 font, 0 while unused
        // The character each glyph used stands for; 0 for a glyph not used.
        std::vector<char32_t> znaki;
    };

    int nowyObiekt();
    void poczatekObiektu(int numer);
    void pisz(const char* dane, size_t n);
    void pisz(const std::string& s) { pisz(s.data(), s.size()); }
    void strumien(int numer, const QByteArray& dane, const std::string& slownik = {});
    void zamknijStrone();
    void wyjdzZTekstu();
    void ustawPioro(double grubosc, bool kropkowane);
    void piszCzcionke(Czcionka& c);
    double x(double v) const { return poczatek_.x() + v; }
    double y(double v) const { return strona_.height() - poczatek_.y() - v; }

    QIODevice& wyjscie_;
    bool blad_ = false;
    int64_t polozenie_ = 0;
    std::vector<int64_t> obiekty_;  // offsets by object number, from 1
    std::vector<int> strony_;
    QSizeF strona_;
    QPointF poczatek_;
    QString tytul_;
    std::string tresc_;
    bool wTekscie_ = false, zakonczony_ = false;
    const Kroj* krojTekstu_ = nullptr;
    double punktyTekstu_ = 0, grubosc_ = -1;
    bool kropkowane_ = false;
    Czcionka czcionki_[2];
};

}  // namespace pandel::pdf
