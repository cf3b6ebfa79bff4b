/*
 * Writes a PDF 1.4 file to a device piece by piece, without holding the whole document in memory.
 * Drawing calls append operators to tresc_; closing a page compresses that text and writes it out
 * at once. Meanwhile tekst marks the glyphs it prints, and since later pages may add more, the
 * fonts are written only in zakoncz, cut down to those glyphs. Each object's offset is noted in
 * obiekty_ as it is begun, and the cross-reference table at the end is made from them. Callers
 * draw, call nowaStrona between pages and zakoncz once after the last.
 */
#include "suite/pandel/PlikPdf.h"

#include <QFont>
#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace pandel::pdf {

namespace {

// Big-endian, as TrueType tables are. A read past the end gives 0, so a missing table looks like
// zeros and callers test the value instead of the length.
uint16_t u16(const QByteArray& b, qsizetype p) {
    if (p < 0 || p + 2 > b.size()) return 0;
    return static_cast<uint16_t>((static_cast<uint8_t>(b[p]) << 8) | static_cast<uint8_t>(b[p + 1]));
}
int16_t s16(const QByteArray& b, qsizetype p) { return static_cast<int16_t>(u16(b, p)); }
uint32_t u32(const QByteArray& b, qsizetype p) { return (uint32_t{u16(b, p)} << 16) | u16(b, p + 2); }

// Unlike the readers, the writers check no bounds: the array must already reach p + 2, or p + 4
// for put32.
void put16(QByteArray& b, qsizetype p, uint16_t v) {
    b[p] = static_cast<char>(v >> 8);
    b[p + 1] = static_cast<char>(v & 0xff);
}
void put32(QByteArray& b, qsizetype p, uint32_t v) {
    put16(b, p, static_cast<uint16_t>(v >> 16));
    put16(b, p + 2, static_cast<uint16_t>(v & 0xffff));
}
void dopisz32(QByteArray& b, uint32_t v) {
    b.resize(b.size() + 4);
    put32(b, b.size() - 4, v);
}

// The sum of big-endian 32-bit words modulo 2^32, with missing bytes at the end taken as zero. The
// bytes 00 00 00 01 02 give 1 + 0x02000000 = 0x02000001. Padding a table with zeros to a multiple
// of four therefore leaves its sum unchanged.
uint32_t sumaKontrolna(const QByteArray& b) {
    uint32_t s = 0;
    for (qsizetype p = 0; p < b.size(); p += 4) {
        uint32_t slowo = 0;
        for (int i = 0; i < 4; ++i) slowo = (slowo << 8) | (p + i < b.size() ? static_cast<uint8_t>(b[p + i]) : 0u);
        s += slowo;
    }
    return s;
}

// A number as PDF writes it: at most the decimals, no trailing zeros.
void liczba(std::string& s, double v, int miejsc = 2) {
    // Any count other than 0 and 2 is treated as three decimals.
    const double skala = miejsc == 0 ? 1.0 : miejsc == 2 ? 100.0 : 1000.0;
    // Rounding to an integer first keeps the sign right: -0.001 with two decimals becomes 0 and
    // prints "0", not "-0". -3.05 becomes -305 and prints "-3.05".
    long long n = std::llround(v * skala);
    if (n < 0) {
        s += '-';
        n = -n;
    }
    const long long calosc = n / static_cast<long long>(skala);
    long long reszta = n % static_cast<long long>(skala);
    char bufor[24];
    auto [koniec, ec] = std::to_chars(bufor, bufor + sizeof bufor, calosc);
    s.append(bufor, koniec);
    if (reszta) {
        s += '.';
        // Digits are taken from the highest down and stop once nothing remains: for 2.5 the
        // remainder 50 gives "5" and ends, while 5 out of 100 first gives a "0".
        for (long long d = static_cast<long long>(skala) / 10; d > 0 && reszta; d /= 10) {
            s += static_cast<char>('0' + reszta / d);
            reszta %= d;
        }
    }
}

void calkowita(std::string& s, long long v) {
    char bufor[24];
    auto [koniec, ec] = std::to_chars(bufor, bufor + sizeof bufor, v);
    s.append(bufor, koniec);
}

constexpr char Szesnastkowe[] = "0123456789ABCDEF";

void hex16(std::string& s, uint32_t v) {
    const char c[4] = {Szesnastkowe[(v >> 12) & 0xf], Szesnastkowe[(v >> 8) & 0xf], Szesnastkowe[(v >> 4) & 0xf],
                       Szesnastkowe[v & 0xf]};
    s.append(c, 4);
}

// A code point in UTF-16, big-endian hex.
void hexUtf16(std::string& s, char32_t c) {
    // PDF wants a pair of surrogates above the basic plane: U+1F600 is written D83DDE00, U+0041
    // just 0041.
    if (c >= 0x10000) {
        hex16(s, QChar::highSurrogate(c));
        hex16(s, QChar::lowSurrogate(c));
    } else {
        hex16(s, c);
    }
}

// zlib at its fastest level: qCompress's stream without its four-byte length in front.
QByteArray deflate(const char* dane, size_t n) {
    QByteArray z = qCompress(reinterpret_cast<const uchar*>(dane), static_cast<qsizetype>(n), 1);
    // FlateDecode expects a bare zlib stream and would fail on Qt's length prefix.
    return z.mid(4);
}

// The TrueType program of a face with only the glyphs marked and the glyphs they are composed of (the
// marks grow by those): glyph numbers kept, the others' outlines empty. Empty when the face has no
// TrueType outlines.
QByteArray podzbior(const Kroj& k, std::vector<bool>& glify) {
    QByteArray head = k.tabela("head");
    const QByteArray loca = k.tabela("loca"), glyf = k.tabela("glyf");
    const qsizetype n = static_cast<qsizetype>(glify.size());
    const bool dlugie = s16(head, 50) == 1;
    // loca needs one entry more than there are glyphs, because a glyph ends where the next one
    // starts. The short form has 2-byte entries holding half the offset, hence the doubling below.
    if (head.size() < 54 || glyf.isEmpty() || loca.size() < (dlugie ? 4 : 2) * (n + 1)) return {};
    auto poczatek = [&](qsizetype g) -> qsizetype { return dlugie ? u32(loca, 4 * g) : 2 * qsizetype{u16(loca, 2 * g)}; };
    auto koniec = [&](qsizetype g) { return std::min(poczatek(g + 1), glyf.size()); };

    std::vector<qsizetype> doSprawdzenia;
    for (qsizetype g = 0; g < n; ++g)
        if (glify[static_cast<size_t>(g)]) doSprawdzenia.push_back(g);
    // A work list, because a component may itself be composite.
    while (!doSprawdzenia.empty()) {
        const qsizetype g = doSprawdzenia.back();
        doSprawdzenia.pop_back();
        const qsizetype a = poczatek(g), b = koniec(g);
        // The glyph header takes 10 bytes and opens with the number of contours, which is negative
        // for a composite. Simple and empty glyphs refer to no others.
        if (b - a < 10 || s16(glyf, a) >= 0) continue;
        // A composite glyph: flags and glyph of each component, then its offsets and its transform.
        for (qsizetype p = a + 10; p + 4 <= b;) {
            const uint16_t flagi = u16(glyf, p), skladowa = u16(glyf, p + 2);
            // Flag 0x0001 means two 16-bit offsets instead of two bytes; the next flags add a
            // transform of one, two or four 16-bit numbers. With flags 0x0021 a record takes 8
            // bytes: 4 for flags and glyph, 4 for offsets.
            p += 4 + ((flagi & 0x0001) ? 4 : 2);
            if (flagi & 0x0008)
                p += 2;
            else if (flagi & 0x0040)
                p += 4;
            else if (flagi & 0x0080)
                p += 8;
            // Marked before it is queued, so each glyph is examined once and glyphs that refer to
            // each other cannot loop forever.
            if (skladowa < n && !glify[skladowa]) {
                glify[skladowa] = true;
                doSprawdzenia.push_back(skladowa);
            }
            if (!(flagi & 0x0020)) break;
        }
    }

    QByteArray nowyGlyf, nowaLoca;
    nowaLoca.reserve(4 * (n + 1));
    for (qsizetype g = 0; g < n; ++g) {
        // An omitted glyph gets the same start as its successor, which is how TrueType expresses
        // an empty outline. If glyph 0 takes 12 bytes and glyph 1 is left out, loca begins 0, 12,
        // 12.
        dopisz32(nowaLoca, static_cast<uint32_t>(nowyGlyf.size()));
        const qsizetype a = poczatek(g), b = koniec(g);
        if (glify[static_cast<size_t>(g)] && b > a) {
            nowyGlyf.append(glyf.constData() + a, b - a);
            while (nowyGlyf.size() % 4) nowyGlyf.append('\0');
        }
    }
    dopisz32(nowaLoca, static_cast<uint32_t>(nowyGlyf.size()));
    put32(head, 8, 0);    // checkSumAdjustment, set below
    put16(head, 50, 1);  // long offsets in loca

    std::vector<std::pair<QByteArray, QByteArray>> tabele;
    // Tables such as cmap and name are left out, as the PDF addresses glyphs by number. hmtx can
    // be copied whole because the numbers do not change.
    for (const char* tag : {"cvt ", "fpgm", "hhea", "hmtx", "maxp", "prep"})
        if (QByteArray t = k.tabela(tag); !t.isEmpty()) tabele.emplace_back(tag, t);
    tabele.emplace_back("glyf", nowyGlyf);
    tabele.emplace_back("head", head);
    tabele.emplace_back("loca", nowaLoca);
    // The table directory must be in ascending order of tags.
    std::sort(tabele.begin(), tabele.end());

    const uint16_t ile = static_cast<uint16_t>(tabele.size());
    uint16_t potega = 1, wykladnik = 0;
    // Finds the largest power of two not above the number of tables, for the header's binary
    // search fields. Nine tables give 8 and exponent 3, so the fields hold 128, 3 and 16.
    while (potega * 2 <= ile) {
        potega *= 2;
        ++wykladnik;
    }
    QByteArray f(12 + 16 * ile, '\0');
    put32(f, 0, 0x00010000);
    put16(f, 4, ile);
    put16(f, 6, static_cast<uint16_t>(potega * 16));
    put16(f, 8, wykladnik);
    put16(f, 10, static_cast<uint16_t>(ile * 16 - potega * 16));
    qsizetype polozenieHead = 0;
    for (size_t i = 0; i < tabele.size(); ++i) {
        const auto& [tag, dane] = tabele[i];
        const qsizetype wpis = 12 + 16 * static_cast<qsizetype>(i);
        for (int j = 0; j < 4; ++j) f[wpis + j] = tag[j];
        // The sum of "head" is taken while its adjustment is still zero, as the format requires.
        put32(f, wpis + 4, sumaKontrolna(dane));
        put32(f, wpis + 8, static_cast<uint32_t>(f.size()));
        // The length is the true one, without the padding added after the data.
        put32(f, wpis + 12, static_cast<uint32_t>(dane.size()));
        if (tag == "head") polozenieHead = f.size();
        f.append(dane);
        while (f.size() % 4) f.append('\0');
    }
    // Must come last, since it depends on every byte of the file; the subtraction wraps modulo
    // 2^32.
    put32(f, polozenieHead + 8, 0xB1B0AFBAu - sumaKontrolna(f));
    return f;
}

// Six capital letters naming a subset, from the glyphs in it.
std::string znacznik(const std::vector<bool>& glify, bool pogrubiony) {
    // The letters depend only on the weight and the marked glyphs, so the same subset gets the
    // same tag in each run.
    uint64_t h = 1469598103934665603ull ^ (pogrubiony ? 1u : 0u);
    for (size_t g = 0; g < glify.size(); ++g)
        if (glify[g]) h = (h ^ g) * 1099511628211ull;
    std::string z;
    for (int i = 0; i < 6; ++i, h /= 26) z += static_cast<char>('A' + h % 26);
    return z;
}

}  // namespace

Kroj::Kroj(bool pogrubiony) : pogrubiony_(pogrubiony), bmp_(0x10000) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(pogrubiony);
    // Without merging, glyph numbers belong to this one face, whose tables are embedded.
    f.setStyleStrategy(QFont::NoFontMerging);
    surowa_ = QRawFont::fromFont(f);
    const QByteArray head = tabela("head"), hhea = tabela("hhea"), maxp = tabela("maxp");
    hmtx_ = tabela("hmtx");
    if (const int j = u16(head, 18); j > 0) jednostek_ = j;
    glifow_ = u16(maxp, 4);
    // The count claimed by hhea is limited to what hmtx really holds, at 4 bytes an entry.
    metryk_ = std::min<int>(u16(hhea, 34), static_cast<int>(hmtx_.size() / 4));
    wzniesienie_ = s16(hhea, 4) / double(jednostek_);
    // The table gives the descent as negative below the baseline; here it is kept positive.
    zejscie_ = -s16(hhea, 6) / double(jednostek_);
    przerwa_ = s16(hhea, 8) / double(jednostek_);
    if (wzniesienie_ <= 0) {  // not a TrueType font after all: what the font engine says
        // With the pixel size equal to the units per em, one pixel is one unit, so the division
        // again gives fractions of an em.
        surowa_.setPixelSize(jednostek_);
        wzniesienie_ = surowa_.ascent() / jednostek_;
        zejscie_ = surowa_.descent() / jednostek_;
        przerwa_ = surowa_.leading() / jednostek_;
    }
    nazwa_ = surowa_.familyName().remove(QLatin1Char(' ')).toStdString();
    if (nazwa_.empty()) nazwa_ = "DejaVuSans";
    if (pogrubiony) nazwa_ += "-Bold";
}

QByteArray Kroj::tabela(const char* tag) const { return surowa_.fontTable(tag); }

// The advance as a fraction of the em. Glyphs beyond the last full entry of hmtx share its width:
// with 100 entries, glyph 250 takes that of entry 99.
double Kroj::szerokoscGlifu(uint16_t glif) const {
    if (metryk_ <= 0) return 0;
    const int i = std::min<int>(glif, metryk_ - 1);
    return u16(hmtx_, 4 * i) / double(jednostek_);
}

Kroj::Znak Kroj::wyszukaj(char32_t c) const {
    // Such a character borrows the glyph and the width of the space, so measuring and printing
    // agree.
    if (drukowanyJakOdstep(c)) {
        const Znak z = znak(U' ');
        bmp_[c] = z;
        return z;
    }
    if (c >= 0x10000)
        if (auto it = poza_.constFind(c); it != poza_.cend()) return *it;
    QChar znaki[2];
    int dlugosc = 1;
    if (QChar::requiresSurrogates(c)) {
        znaki[0] = QChar(QChar::highSurrogate(c));
        znaki[1] = QChar(QChar::lowSurrogate(c));
        dlugosc = 2;
    } else {
        znaki[0] = QChar(static_cast<char16_t>(c));
    }
    quint32 glify[2] = {0, 0};
    int ile = 2;
    // A character the font lacks is stored as glyph 0 like any other result, so it is not looked
    // up again.
    if (!surowa_.glyphIndexesForChars(znaki, dlugosc, glify, &ile) || ile < 1) glify[0] = 0;
    // A glyph the font does not have is its missing glyph.
    if (static_cast<int>(glify[0]) >= glifow_ && glifow_ > 0) glify[0] = 0;
    const Znak z{static_cast<uint16_t>(glify[0]), static_cast<float>(szerokoscGlifu(static_cast<uint16_t>(glify[0])))};
    if (c < 0x10000)
        bmp_[c] = z;
    else
        poza_.insert(c, z);
    return z;
}

// One object per weight for the whole run. PlikPdf relies on this when it compares faces by
// address.
const Kroj& kroj(bool pogrubiony) {
    // Never destroyed: the font engines they hold go with the application, before static objects.
    static const Kroj* const zwykly = new Kroj(false);
    static const Kroj* const gruby = new Kroj(true);
    return pogrubiony ? *gruby : *zwykly;
}

// Objects 1 to 4: the catalog, the page tree, the pages' resources and the document's information.
PlikPdf::PlikPdf(QIODevice& wyjscie, const QString& tytul, QSizeF strona, QPointF poczatek)
    : wyjscie_(wyjscie), obiekty_(4, -1), strona_(strona), poczatek_(poczatek), tytul_(tytul) {
    // The second line holds bytes above 127, which mark the file as binary for programs that
    // transfer it.
    pisz("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    tresc_.reserve(1 << 18);
    tresc_ = "2 J 2 j\n";
}

PlikPdf::~PlikPdf() = default;

// Reserves a number; the object may be written much later, or referred to first. Each number taken
// must be begun with poczatekObiektu before the cross-reference table is written. The first four
// are fixed, so the first one handed out is 5.
int PlikPdf::nowyObiekt() {
    obiekty_.push_back(-1);
    return static_cast<int>(obiekty_.size());
}

void PlikPdf::poczatekObiektu(int numer) {
    // Noted before the header is written, since the offset has to point at the object's number.
    obiekty_[static_cast<size_t>(numer - 1)] = polozenie_;
    std::string s;
    calkowita(s, numer);
    s += " 0 obj\n";
    pisz(s);
}

void PlikPdf::pisz(const char* dane, size_t n) {
    // After the first failed write nothing more goes out, and zakoncz returns false. Callers need
    // not check single writes.
    if (blad_ || n == 0) return;
    if (wyjscie_.write(dane, static_cast<qint64>(n)) != static_cast<qint64>(n)) blad_ = true;
    // Offsets are counted here from the first byte written, not asked of the device.
    polozenie_ += static_cast<int64_t>(n);
}

void PlikPdf::strumien(int numer, const QByteArray& dane, const std::string& slownik) {
    poczatekObiektu(numer);
    // The length covers the data alone, not the line break before endstream. The extra entries
    // must start with a space, as they follow the number directly.
    std::string s = "<< /Length ";
    calkowita(s, dane.size());
    s += slownik;
    s += " >>\nstream\n";
    pisz(s);
    pisz(dane.constData(), static_cast<size_t>(dane.size()));
    pisz("\nendstream\nendobj\n");
}

// Lines and rectangles may not stand inside a text object, so each drawing of a path comes through
// here first.
void PlikPdf::wyjdzZTekstu() {
    if (!wTekscie_) return;
    tresc_ += "ET\n";
    wTekscie_ = false;
}

void PlikPdf::tekst(const Kroj& k, double punkty, double xt, double yt, std::string_view t) {
    if (t.empty()) return;
    Czcionka& c = czcionki_[k.pogrubiony()];
    if (!c.kroj) {
        c.kroj = &k;
        // One slot per glyph, where 0 means not used yet; at least one, because piszCzcionke
        // always includes glyph 0.
        c.znaki.assign(static_cast<size_t>(std::max(k.glifow(), 1)), 0);
        c.obiekt = nowyObiekt();
    }
    if (!wTekscie_) {
        tresc_ += "BT\n";
        wTekscie_ = true;
        // Makes the font operator come again at the start of each text object.
        krojTekstu_ = nullptr;
    }
    if (krojTekstu_ != &k || punktyTekstu_ != punkty) {
        tresc_ += k.pogrubiony() ? "/F2 " : "/F1 ";
        liczba(tresc_, punkty);
        tresc_ += " Tf\n";
        krojTekstu_ = &k;
        punktyTekstu_ = punkty;
    }
    tresc_ += "1 0 0 1 ";
    liczba(tresc_, x(xt));
    tresc_ += ' ';
    liczba(tresc_, y(yt));
    tresc_ += " Tm <";
    for (size_t i = 0; i < t.size();) {
        const char32_t znak = nastepnyZnak(t, i);
        const uint16_t g = k.znak(znak).glif;
        // Remembers a character for each glyph, for copying and searching text. The first one to
        // use the glyph wins. Glyph 0 stands for any missing character and so reads back as
        // U+FFFD, and a character printed as a space reads back as a space.
        if (g < c.znaki.size() && !c.znaki[g]) c.znaki[g] = g == 0 ? U'\uFFFD' : drukowanyJakOdstep(znak) ? U' ' : znak;
        hex16(tresc_, g);
    }
    tresc_ += "> Tj\n";
}

void PlikPdf::ustawPioro(double grubosc, bool kropkowane) {
    const bool innaGrubosc = grubosc != grubosc_;
    if (innaGrubosc) {
        liczba(tresc_, grubosc, 3);
        tresc_ += " w\n";
        grubosc_ = grubosc;
    }
    // The dashes are measured in pen widths, so a dotted pen must be set again when the width
    // changes. Width 0.5 gives "[0.5 1] 0 d": a dot as long as it is wide, then a gap of twice
    // that. Flat caps ("0 J") keep the dots from growing into the gaps.
    if (kropkowane != kropkowane_ || (kropkowane && innaGrubosc)) {
        if (kropkowane) {
            tresc_ += "0 J [";
            liczba(tresc_, grubosc, 3);
            tresc_ += ' ';
            liczba(tresc_, 2 * grubosc, 3);
            tresc_ += "] 0 d\n";
        } else {
            tresc_ += "2 J [] 0 d\n";
        }
        kropkowane_ = kropkowane;
    }
}

void PlikPdf::linie(const QLineF* l, size_t ile, double grubosc, bool kropkowane) {
    if (ile == 0) return;
    wyjdzZTekstu();
    ustawPioro(grubosc, kropkowane);
    for (size_t i = 0; i < ile; ++i) {
        liczba(tresc_, x(l[i].x1()));
        tresc_ += ' ';
        liczba(tresc_, y(l[i].y1()));
        tresc_ += " m ";
        liczba(tresc_, x(l[i].x2()));
        tresc_ += ' ';
        liczba(tresc_, y(l[i].y2()));
        tresc_ += " l\n";
    }
    // One stroke draws all the segments gathered above.
    tresc_ += "S\n";
}

void PlikPdf::komorka(const QRectF& r, double grubosc) {
    wyjdzZTekstu();
    std::string prostokat;
    liczba(prostokat, x(r.left()));
    prostokat += ' ';
    liczba(prostokat, y(r.bottom()));
    prostokat += ' ';
    liczba(prostokat, r.width());
    prostokat += ' ';
    liczba(prostokat, r.height());
    prostokat += " re ";
    // Filled before it is stroked, so the border lies on top. The colour goes back to black for
    // the text that follows.
    tresc_ += "0.882 g " + prostokat + "f 0 g\n";
    ustawPioro(grubosc, false);
    tresc_ += prostokat + "S\n";
}

void PlikPdf::zamknijStrone() {
    wyjdzZTekstu();
    // The page can name its parent (2) and resources (3) although both are written only in
    // zakoncz, since their numbers are fixed.
    const int tresc = nowyObiekt();
    strumien(tresc, deflate(tresc_.data(), tresc_.size()), " /Filter /FlateDecode");
    const int strona = nowyObiekt();
    poczatekObiektu(strona);
    std::string s = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    liczba(s, strona_.width());
    s += ' ';
    liczba(s, strona_.height());
    s += "] /Resources 3 0 R /Contents ";
    calkowita(s, tresc);
    s += " 0 R >>\nendobj\n";
    pisz(s);
    strony_.push_back(strona);
    tresc_ = "2 J 2 j\n";
    // Each page's content starts from PDF's default graphics state, so the remembered pen must be
    // forgotten; width -1 differs from any real one and forces the next to be written.
    grubosc_ = -1;
    kropkowane_ = false;
    krojTekstu_ = nullptr;
}

// The new page is just the emptied content. The last page is closed by zakoncz, so a call right
// before it adds a blank one.
void PlikPdf::nowaStrona() { zamknijStrone(); }

void PlikPdf::piszCzcionke(Czcionka& c) {
    const Kroj& k = *c.kroj;
    std::vector<bool> glify(c.znaki.size());
    glify[0] = true;
    for (size_t g = 0; g < c.znaki.size(); ++g)
        if (c.znaki[g]) glify[g] = true;
    // A copy, because podzbior adds components to it; the widths below need only the glyphs
    // printed.
    std::vector<bool> program = glify;
    const QByteArray ttf = podzbior(k, program);
    const std::string nazwa = znacznik(program, k.pogrubiony()) + "+" + k.nazwa();
    const int potomna = nowyObiekt(), opis = nowyObiekt(), mapa = nowyObiekt();
    // 0 means there is no program to embed; the descriptor then leaves out FontFile2 and a reader
    // has to find the font itself.
    const int plik = ttf.isEmpty() ? 0 : nowyObiekt();

    std::string s;
    poczatekObiektu(c.obiekt);
    // With Identity-H the two-byte codes written by tekst are the glyph numbers themselves, which
    // is why the subset must not renumber them.
    s = "<< /Type /Font /Subtype /Type0 /BaseFont /" + nazwa + " /Encoding /Identity-H /DescendantFonts [";
    calkowita(s, potomna);
    s += " 0 R] /ToUnicode ";
    calkowita(s, mapa);
    s += " 0 R >>\nendobj\n";
    pisz(s);

    // The widths of the glyphs used, in runs of consecutive glyphs.
    poczatekObiektu(potomna);
    s = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + nazwa +
        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
    calkowita(s, opis);
    s += " 0 R /CIDToGIDMap /Identity /W [";
    // Glyphs 0, 36 and 37 give "0 [a]" and "36 [b c]", each letter being a width in thousandths of
    // the em.
    for (size_t g = 0; g < glify.size();) {
        if (!glify[g]) {
            ++g;
            continue;
        }
        calkowita(s, static_cast<long long>(g));
        s += " [";
        for (bool pierwszy = true; g < glify.size() && glify[g]; ++g, pierwszy = false) {
            if (!pierwszy) s += ' ';
            liczba(s, k.szerokoscGlifu(static_cast<uint16_t>(g)) * 1000, 3);
        }
        s += "]\n";
    }
    s += "] >>\nendobj\n";
    pisz(s);

    const QByteArray head = k.tabela("head"), os2 = k.tabela("OS/2");
    const double jednostek = u16(head, 18) > 0 ? u16(head, 18) : 1000;
    // Converts font units to thousandths of the em: with 2048 units, 1024 becomes 500.
    auto em = [&](double v) { return v * 1000 / jednostek; };
    poczatekObiektu(opis);
    s = "<< /Type /FontDescriptor /FontName /" + nazwa + " /Flags 4 /FontBBox [";
    for (int i = 0; i < 4; ++i) {
        if (i) s += ' ';
        liczba(s, em(s16(head, 36 + 2 * i)), 0);
    }
    s += "] /ItalicAngle 0 /Ascent ";
    liczba(s, k.wzniesienie() * 1000, 0);
    s += " /Descent ";
    liczba(s, -k.zejscie() * 1000, 0);
    s += " /CapHeight ";
    // The height of capitals exists in OS/2 only from version 2 on. A missing table reads as
    // version 0, and the ascent is used instead.
    liczba(s, u16(os2, 0) >= 2 ? em(s16(os2, 88)) : k.wzniesienie() * 1000, 0);
    s += k.pogrubiony() ? " /StemV 120" : " /StemV 80";
    if (plik) {
        s += " /FontFile2 ";
        calkowita(s, plik);
        s += " 0 R";
    }
    s += " >>\nendobj\n";
    pisz(s);

    // What each glyph used stands for, so that the text can be read back.
    std::string cmapa =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<uint16_t> uzyte;
    for (size_t g = 0; g < c.znaki.size(); ++g)
        if (c.znaki[g]) uzyte.push_back(static_cast<uint16_t>(g));
    // A bfchar block may hold at most 100 entries, so 250 glyphs are written as 100, 100 and 50.
    for (size_t i = 0; i < uzyte.size(); i += 100) {
        const size_t ile = std::min<size_t>(100, uzyte.size() - i);
        calkowita(cmapa, static_cast<long long>(ile));
        cmapa += " beginbfchar\n";
        for (size_t j = i; j < i + ile; ++j) {
            cmapa += '<';
            hex16(cmapa, uzyte[j]);
            cmapa += "> <";
            hexUtf16(cmapa, c.znaki[uzyte[j]]);
            cmapa += ">\n";
        }
        cmapa += "endbfchar\n";
    }
    cmapa += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    strumien(mapa, deflate(cmapa.data(), cmapa.size()), " /Filter /FlateDecode");

    if (plik) {
        std::string slownik = " /Length1 ";
        // The size before compression, which PDF requires for an embedded TrueType program.
        calkowita(slownik, ttf.size());
        slownik += " /Filter /FlateDecode";
        strumien(plik, deflate(ttf.constData(), static_cast<size_t>(ttf.size())), slownik);
    }
}

bool PlikPdf::zakoncz() {
    // A second call writes nothing and returns the first one's result.
    if (zakonczony_) return !blad_;
    zakonczony_ = true;
    zamknijStrone();
    std::string s;
    // A weight that printed nothing gets no font object and no entry in the resources below.
    for (Czcionka& c : czcionki_)
        if (c.kroj) piszCzcionke(c);

    poczatekObiektu(3);
    s = "<< /ProcSet [/PDF /Text] /Font <<";
    for (int i = 0; i < 2; ++i)
        if (czcionki_[i].kroj) {
            // The names must match those tekst writes into the pages.
            s += i ? " /F2 " : " /F1 ";
            calkowita(s, czcionki_[i].obiekt);
            s += " 0 R";
        }
    s += " >> >>\nendobj\n";
    pisz(s);

    poczatekObiektu(2);
    s = "<< /Type /Pages /Count ";
    calkowita(s, static_cast<long long>(strony_.size()));
    s += " /Kids [";
    for (size_t i = 0; i < strony_.size(); ++i) {
        s += i % 16 ? " " : "\n";
        calkowita(s, strony_[i]);
        s += " 0 R";
    }
    s += "] >>\nendobj\n";
    pisz(s);

    poczatekObiektu(1);
    pisz("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");

    poczatekObiektu(4);
    // FEFF marks the text as big-endian UTF-16, so Polish letters survive: "ST" becomes
    // FEFF00530054.
    s = "<< /Title <FEFF";
    for (qsizetype i = 0; i < tytul_.size(); ++i) hex16(s, tytul_[i].unicode());
    s += "> >>\nendobj\n";
    pisz(s);

    const int64_t xref = polozenie_;
    s = "xref\n0 ";
    // One more than the objects, because entry 0 heads the list of free ones.
    calkowita(s, static_cast<long long>(obiekty_.size() + 1));
    s += "\n0000000000 65535 f \n";
    for (int64_t o : obiekty_) {
        char wpis[24];
        // Each entry must take exactly 20 bytes, including the space before the line break, as
        // readers compute its position from the object number.
        std::snprintf(wpis, sizeof wpis, "%010lld 00000 n \n", static_cast<long long>(o));
        s += wpis;
    }
    s += "trailer\n<< /Size ";
    calkowita(s, static_cast<long long>(obiekty_.size() + 1));
    s += " /Root 1 0 R /Info 4 0 R >>\nstartxref\n";
    calkowita(s, xref);
    s += "\n%%EOF\n";
    pisz(s);
    return !blad_;
}

}  // namespace pandel::pdf
