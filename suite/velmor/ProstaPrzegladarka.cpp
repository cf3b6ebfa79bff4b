/*
 * Shows records of a database area through a table model that holds only the rows on the screen.
 * The user's moves shift the area's record pointer and set cel, the row where that record is to
 * stand; odswiez then marks the last reading stale and asks for a repaint. Before painting,
 * malowanie has odczytaj fill okno, and the model answers Qt from okno and kolumny, so cell
 * callbacks run during a reading and not for each question Qt asks. A reading puts the area's
 * position back, since the current record there decides what is highlighted.
 */
#include "suite/velmor/ProstaPrzegladarka.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>

#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/Klawisze.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/TekstKomorki.h"
#include "suite/velmor/WidokTabeli.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

namespace {

// One row on the screen as the last reading found it.
struct WierszOkna {
    int rekord = 0;  // RecNo()
    std::vector<runtime::Value> wartosci;
    std::optional<Kolor> tlo;
};

// The records of the area's order, for the scroll bar: the index's entries, or the file's records.
int liczbaPozycji() {
    const int porzadek = trisko::IndexOrd();
    return porzadek ? static_cast<int>(trisko::OtwartaTabelaObszaru()->indeks(porzadek).rozmiar()) : trisko::LastRec();
}

}  // namespace

struct ProstaPrzegladarka::Stan {
    class Model : public QAbstractTableModel {
    public:
        explicit Model(Stan& s) : s_(s) {}
        // A valid parent is a cell, which has no rows below it. The count is the screen's
        // capacity, not the number of records, so rows after the last record exist and stay blank.
        int rowCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : s_.pojemnosc; }
        int columnCount(const QModelIndex& rodzic) const override {
            return rodzic.isValid() ? 0 : static_cast<int>(s_.kolumny.size());
        }
        QVariant data(const QModelIndex& i, int rola) const override { return s_.dane(i.row(), i.column(), rola); }
        QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override {
            if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole || sekcja < 0 ||
                sekcja >= static_cast<int>(s_.kolumny.size()))
                return {};
            return tekstWieluLinii(s_.kolumny[static_cast<size_t>(sekcja)].cNaglowek);
        }
        // Rows are not selectable: the highlight is painted by dane from biezacy, not by Qt's
        // selection.
        Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

        // pojemnosc has to change between the begin and end calls, or rowCount would disagree with
        // what the views are told. Going from 5 rows to 8 inserts rows 5 to 7; going from 8 to 5
        // removes the same rows.
        void ustawWiersze(int stara, int nowa) {
            if (nowa > stara) {
                beginInsertRows({}, stara, nowa - 1);
                s_.pojemnosc = nowa;
                endInsertRows();
            } else if (nowa < stara) {
                beginRemoveRows({}, nowa, stara - 1);
                s_.pojemnosc = nowa;
                endRemoveRows();
            }
        }
        void dodajKolumne(Kolumna k) {
            const int n = static_cast<int>(s_.kolumny.size());
            beginInsertColumns({}, n, n);
            s_.kolumny.push_back(std::move(k));
            endInsertColumns();
        }

    private:
        Stan& s_;
    };

    Stan(ProstaPrzegladarka& p, Plan* w, int o) : przegladarka(p), wlasciciel(w), obszar(o), model(*this) {}

    QVariant dane(int r, int k, int rola) const;
    void uklad();
    void zastosujKolumny();
    void malowanie();
    void odczytaj();
    // Reads nothing itself, so several moves before the next paint cost one reading.
    void odswiez() {
        swiezy = false;
        if (widok) widok->odswiez();
    }
    // A current record that the list no longer shows (deleted, or out of the filter) gives way to the
    // next one shown, or to the last when none follows.
    void naWidocznym();
    // The user's moves: the list's area stays selected, ItemMarked runs when the record changed.
    void przesun(int ile);
    void naKraniec(bool koniec);
    void wybierzWiersz(int r, bool wybor);
    void doPozycji(int pozycja);
    void sortuj(int kolumna);
    // An empty block returns before the area is selected, so it leaves the selection as it was.
    void powiadom(const std::function<void()>& blok) const {
        if (!blok) return;
        trisko::Select(obszar);
        GranicaWywolan::wywolaj(blok);
    }
    template <class Ruch>
    void ruch(Ruch&& r);

    ProstaPrzegladarka& przegladarka;
    Plan* wlasciciel;
    int obszar;
    std::vector<Kolumna> kolumny;
    std::vector<int> zamrozone;
    // Counted from 1, unlike the view's columns.
    std::optional<int> rozciagnieta;
    // At most pojemnosc rows, replaced as a whole by each reading.
    std::vector<WierszOkna> okno;
    int biezacy = -1;  // the highlighted row of okno
    // Where the current record goes at the next reading; otherwise it keeps its row when it is on the
    // screen, and goes to the top when it is not.
    std::optional<int> cel;
    // Starts at 1 so that clamping to 0 and pojemnosc - 1 has a valid range before uklad has
    // measured the view.
    int pojemnosc = 1;
    // Read in this turn of the event loop: both views paint from the same reading.
    bool swiezy = false;
    // A callback may cause a paint in the middle of a reading; this keeps it from starting a
    // second one.
    bool czyta = false;
    // Keeps a failing callback from being reported again at every paint, until refreshAll or
    // setInputFocus clears it.
    bool bladZgloszony = false;
    bool oznacza = false;  // ItemMarked runs for refreshAll
    // The receiver of the timers and connections that use this Stan: Qt drops them when it is
    // destroyed, so none runs on a Stan that is gone.
    QObject kontekst;
    Model model;
    // Gone before the list when its window goes first.
    QPointer<WidokTabeli> widok;
    QPointer<QScrollBar> pasek;
};

QVariant ProstaPrzegladarka::Stan::dane(int r, int k, int rola) const {
    if (r < 0 || r >= static_cast<int>(okno.size())) return {};
    const WierszOkna& w = okno[static_cast<size_t>(r)];
    const bool podswietlony = r == biezacy;
    const Kolumna& kol = kolumny[static_cast<size_t>(k)];
    // okno may have been read before the newest column was added; its rows are then shorter than
    // kolumny, and the cell stays blank until the next reading.
    const runtime::Value* v = k < static_cast<int>(w.wartosci.size()) ? &w.wartosci[static_cast<size_t>(k)] : nullptr;
    // In a tick column only a logical value becomes a check mark; any other value there is shown
    // as text.
    const bool znacznik = v && kol.lZnacznik && v->isLogiczny();
    switch (rola) {
        case Qt::DisplayRole: return v && !znacznik ? QVariant(QString::fromStdString(tekstKomorki(*v))) : QVariant();
        case Qt::CheckStateRole: return znacznik ? QVariant(v->logiczny() ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::TextAlignmentRole: return WidokTabeli::wyrownanie(kol.cTyp);
        case Qt::BackgroundRole:
            // The highlight comes before the row's own colour, so the current row looks the same
            // whatever ColorBlock chose.
            if (podswietlony) return widok->glowny().palette().brush(QPalette::Highlight);
            return w.tlo ? QVariant(QBrush(kolorQt(*w.tlo))) : QVariant();
        case Qt::ForegroundRole:
            return podswietlony ? QVariant(widok->glowny().palette().brush(QPalette::HighlightedText)) : QVariant();
        default: return {};
    }
}

// Sets the header's lines before asking how many rows fit, then lets the model add or remove the
// difference. It runs after anything that may change the height or the header.
void ProstaPrzegladarka::Stan::uklad() {
    if (!widok) return;
    widok->ustawLinieNaglowka(przegladarka.Wiersze);
    model.ustawWiersze(pojemnosc, widok->wierszeWidoczne(przegladarka.currentSize().wysokosc));
}

void ProstaPrzegladarka::Stan::zastosujKolumny() {
    if (!widok) return;
    std::vector<int> szerokosci;
    std::vector<bool> sortowane;
    for (const Kolumna& k : kolumny) {
        szerokosci.push_back(k.nSzerokosc);
        sortowane.push_back(k.nPorzadek.has_value());
    }
    widok->ustawKolumny(szerokosci, zamrozone, sortowane);
    // The view counts columns from 0, so column 3 is passed as 2.
    if (rozciagnieta) widok->rozciagnij(*rozciagnieta - 1);
}

// The first view to paint does the reading and sets swiezy; the other finds it set and uses the
// same okno. The zero timer clears the mark when the event loop turns, so a later paint reads the
// records afresh.
void ProstaPrzegladarka::Stan::malowanie() {
    if (swiezy || czyta) return;
    czyta = true;
    odczytaj();
    czyta = false;
    swiezy = true;
    QTimer::singleShot(0, &kontekst, [this] { swiezy = false; });
}

// Finds the row for the current record, steps back that many records, then reads forward until the
// screen is full or the file ends. The rows are gathered in nowe and replace okno only when the
// area's position has been put back. Of several errors the first is kept, and the rest of the
// reading goes on where it can.
void ProstaPrzegladarka::Stan::odczytaj() {
    std::vector<WierszOkna> nowe;
    int nowyBiezacy = -1;
    std::exception_ptr blad;
    auto zapamietaj = [&] {
        if (!blad) blad = std::current_exception();
    };
    int pozycja = 0;
    int pozycje = 0;
    int porzadek = 0;
    {
        // A paint can come while other code works in another area, so the selection must not
        // change for that code.
        trisko::ZachowajObszar zachowany;
        trisko::Select(obszar);
        if (trisko::Used()) {
            const int rekord = trisko::RecNo();
            // The walk below moves the record pointer. The position is kept here and put back in
            // the second try block, which runs even when the walk has failed.
            const trisko::PolozenieObszaru polozenie = trisko::ZapamietajPolozenie();
            try {
                int wiersz = 0;
                if (cel) {
                    wiersz = *cel;
                } else {
                    auto it = std::find_if(okno.begin(), okno.end(), [&](const WierszOkna& w) { return w.rekord == rekord; });
                    wiersz = it != okno.end() ? static_cast<int>(it - okno.begin()) : trisko::Eof() ? pojemnosc - 1 : 0;
                }
                // cel may lie off the screen. With 10 rows, a page down from row 3 asks for row 13
                // and gets row 9.
                wiersz = std::clamp(wiersz, 0, pojemnosc - 1);
                // The phantom record is not shown: standing on it, the screen ends with the last records.
                if (trisko::Eof()) wiersz = pojemnosc;
                // Walks from the current record to the one for the top row. When row 4 is wanted
                // but only two records come before it, Bof ends the walk and the record stands on
                // row 2, with no gap above it.
                for (int n = 0; n < wiersz; ++n) {
                    trisko::dbSkip(-1);
                    if (trisko::Bof()) break;
                }
                // Each callback on the row's record in the list's area, whatever the one before did.
                auto wywolaj = [&](const auto& blok, int naRekordzie) -> runtime::Value {
                    trisko::Select(obszar);
                    if (trisko::RecNo() != naRekordzie) trisko::dbGoto(naRekordzie);
                    // A failing callback gives an empty value for its own cell or colour; the
                    // remaining cells and rows are still read.
                    try {
                        return blok();
                    } catch (...) {
                        zapamietaj();
                        return {};
                    }
                };
                for (int i = 0; i < pojemnosc && !trisko::Eof(); ++i) {
                    WierszOkna w;
                    w.rekord = trisko::RecNo();
                    // A column without a callback still adds an empty value, so that the values
                    // keep the same positions as kolumny.
                    for (const Kolumna& k : kolumny)
                        w.wartosci.push_back(k.bKomorka ? wywolaj(k.bKomorka, w.rekord) : runtime::Value());
                    if (przegladarka.ColorBlock) {
                        const runtime::Value kolor = wywolaj(przegladarka.ColorBlock, w.rekord);
                        // The row's background is the second element, counted from 1. Anything but
                        // an array of two or more with a number there leaves the row without a
                        // colour of its own.
                        if (kolor.isTablica() && kolor.dlugosc() >= 2 && kolor[2].isLiczba())
                            w.tlo = static_cast<Kolor>(kolor[2].liczba());
                    }
                    // The last callback may have moved the record or selected another area, and
                    // the dbSkip below has to start from this row's record.
                    trisko::Select(obszar);
                    if (trisko::RecNo() != w.rekord) trisko::dbGoto(w.rekord);
                    if (w.rekord == rekord) nowyBiezacy = i;
                    nowe.push_back(std::move(w));
                    trisko::dbSkip(1);
                }
            } catch (...) {
                zapamietaj();
            }
            try {
                trisko::Select(obszar);
                trisko::PrzywrocPolozenie(polozenie);
                pozycje = liczbaPozycji();
                pozycja = trisko::Eof() ? pozycje : trisko::OrdKeyNo();
                porzadek = trisko::IndexOrd();
            } catch (...) {
                zapamietaj();
            }
        }
    }
    // Compared before okno is replaced, by record numbers and the highlighted row. The views are
    // asked to paint again only after a difference, so that painting comes to rest.
    const bool inne = nowyBiezacy != biezacy || nowe.size() != okno.size() ||
                      !std::equal(nowe.begin(), nowe.end(), okno.begin(),
                                  [](const WierszOkna& a, const WierszOkna& b) { return a.rekord == b.rekord; });
    okno = std::move(nowe);
    biezacy = nowyBiezacy;
    // A target serves one reading; after it the record keeps the row it was given.
    cel.reset();
    if (pasek) {
        // Positions count from 1 and the bar from 0: with 50 positions the range is 0 to 49, and
        // the twelfth stands at 11. An empty table gives 0 to 0. Signals are blocked so that this
        // does not pass for a move of the bar.
        const QSignalBlocker blokada(pasek);
        pasek->setRange(0, std::max(0, pozycje - 1));
        pasek->setPageStep(pojemnosc);
        pasek->setValue(std::max(0, pozycja - 1));
    }
    // With no order set porzadek is 0, and the first test then leaves every column without a sort
    // mark.
    auto sortowana = std::find_if(kolumny.begin(), kolumny.end(), [&](const Kolumna& k) { return porzadek && k.nPorzadek == porzadek; });
    for (QTableView* t : {&widok->glowny(), &widok->zamrozony()}) {
        QHeaderView& h = *t->horizontalHeader();
        h.setSortIndicatorShown(sortowana != kolumny.end());
        if (sortowana != kolumny.end()) h.setSortIndicator(static_cast<int>(sortowana - kolumny.begin()), Qt::AscendingOrder);
    }
    // The other view may have painted an earlier reading.
    if (inne) widok->odswiez();
    if (blad && !bladZgloszony) {
        bladZgloszony = true;
        // Reported once the painting is over: a message box's loop paints again.
        QTimer::singleShot(0, &kontekst, [blad] { GranicaWywolan::wywolaj([blad] { std::rethrow_exception(blad); }); });
    }
}

// Runs one move in the list's area, asks for a repaint and then reports the record if it changed.
// inny is set last, so a table that is not open, or a move that did not finish, does not run
// ItemMarked.
template <class Ruch>
void ProstaPrzegladarka::Stan::ruch(Ruch&& r) {
    bool inny = false;
    GranicaWywolan::wywolaj([&] {
        trisko::Select(obszar);
        if (!trisko::Used()) return;
        const int przed = trisko::RecNo();
        r();
        // RecNo answers for the selected area, so the list's own is selected again, whatever the
        // move left behind.
        trisko::Select(obszar);
        inny = trisko::RecNo() != przed;
    });
    odswiez();
    if (inny) powiadom(przegladarka.ItemMarked);
}

// Steps one record on and one back: a record still shown is reached again, a hidden one is passed
// over. With record 5 hidden between 4 and 6, the steps lead to 6 and then to 4; as 4 is not 5, it
// goes to 5 again and skips on to 6.
void ProstaPrzegladarka::Stan::naWidocznym() {
    trisko::ZachowajObszar zachowany;
    trisko::Select(obszar);
    if (!trisko::Used() || trisko::Eof()) return;
    const int rekord = trisko::RecNo();
    trisko::dbSkip(1);
    // Noted before the step back, which leaves the end of the file.
    const bool ostatni = trisko::Eof();
    trisko::dbSkip(-1);
    if (trisko::RecNo() == rekord) return;
    if (ostatni) {
        trisko::dbGoBottom();
    } else {
        trisko::dbGoto(rekord);
        trisko::dbSkip(1);
    }
}

// A positive ile goes down, a negative one up. The highlight moves by as many rows as the record
// does, until the reading stops it at the screen's edge and the records scroll instead.
void ProstaPrzegladarka::Stan::przesun(int ile) {
    ruch([&] {
        // From where the last move left the row, also when no paint came between two moves.
        const int wiersz = cel.value_or(std::max(biezacy, 0));
        trisko::dbSkip(ile);
        // Past the last record the pointer is on the phantom record, so it returns to the last
        // real one, placed on the bottom row.
        if (ile > 0 && trisko::Eof()) {
            trisko::dbGoBottom();
            cel = pojemnosc - 1;
        } else if (ile < 0 && trisko::Bof()) {
            // The move ran into the beginning, so the record goes to the top row.
            cel = 0;
        } else {
            cel = wiersz + ile;
        }
    });
}

// The last record goes to the bottom row, so the screen fills with the records before it; the
// first goes to the top.
void ProstaPrzegladarka::Stan::naKraniec(bool koniec) {
    ruch([&] {
        koniec ? trisko::dbGoBottom() : trisko::dbGoTop();
        cel = koniec ? pojemnosc - 1 : 0;
    });
}

// Goes to the record that okno holds for the row, which is the one the user saw, and keeps it on
// that row. Blank rows after the last record are ignored. With wybor, itemSelected follows
// ItemMarked and runs even when the record was current already.
void ProstaPrzegladarka::Stan::wybierzWiersz(int r, bool wybor) {
    if (r < 0 || r >= static_cast<int>(okno.size())) return;
    const int rekord = okno[static_cast<size_t>(r)].rekord;
    ruch([&] {
        trisko::dbGoto(rekord);
        cel = r;
    });
    if (wybor) powiadom(przegladarka.itemSelected);
}

// Takes the slider's position, counted from 0, to a record and to a fitting row on the screen.
void ProstaPrzegladarka::Stan::doPozycji(int pozycja) {
    ruch([&] {
        const int porzadek = trisko::IndexOrd();
        const int ile = liczbaPozycji();
        if (ile == 0) {
            trisko::dbGoTop();
        } else if (porzadek) {
            const trisko::Indeks& ix = trisko::OtwartaTabelaObszaru()->indeks(porzadek);
            // The index numbers its entries from 1, hence pozycja + 1; the clamp keeps the number
            // valid if the table has shrunk since the bar was set.
            trisko::dbGoto(static_cast<int>(ix.rekord(ix.wgNumeru(static_cast<size_t>(std::clamp(pozycja + 1, 1, ile))))));
        } else {
            // Without an order the position is the record number itself.
            trisko::dbGoto(std::clamp(pozycja + 1, 1, ile));
        }
        // The first record at or after that place that the filter shows.
        trisko::dbSkip(-1);
        // When the step back ran into the beginning, a step forward would pass over the first
        // record, so it is left out.
        if (!trisko::Bof()) trisko::dbSkip(1);
        if (trisko::Eof()) trisko::dbGoBottom();
        // The row follows the slider's share of the way: with 101 positions and 11 rows, position
        // 0 gives row 0, 50 gives row 5 and 100 gives row 10. A single position is handled apart,
        // as ile - 1 would divide by zero.
        cel = ile > 1 ? static_cast<int>(std::lround(static_cast<double>(pozycja) * (pojemnosc - 1) / (ile - 1))) : 0;
    });
}

// Clicking the heading of a column without nPorzadek does nothing.
void ProstaPrzegladarka::Stan::sortuj(int kolumna) {
    if (kolumna < 0 || kolumna >= static_cast<int>(kolumny.size())) return;
    const std::optional<int> porzadek = kolumny[static_cast<size_t>(kolumna)].nPorzadek;
    if (!porzadek) return;
    bool ustawiony = false;
    GranicaWywolan::wywolaj([&] {
        trisko::Select(obszar);
        if (!trisko::Used()) return;
        trisko::OrdSetFocus(*porzadek);
        // Reached only when the order was set; otherwise neither the repaint nor bOnReIndex below
        // takes place.
        ustawiony = true;
    });
    if (!ustawiony) return;
    // The record keeps its row while its neighbours change with the order. If no row was
    // highlighted, the -1 is clamped to the top row.
    cel = biezacy;
    odswiez();
    powiadom(przegladarka.bOnReIndex);
}

// Opens the table first, as its area number goes into Stan, then builds the view with a scroll bar
// beside it and joins their signals to Stan. The handlers hold a reference to Stan, which lives as
// long as stan_, and use its kontekst as receiver.
ProstaPrzegladarka::ProstaPrzegladarka(Kontrolka* rodzic, Plan* oWlasciciel, std::optional<Punkt> pozycja,
                                       std::optional<Rozmiar> rozmiar, const std::filesystem::path& cTabela,
                                       std::optional<bool>)
    : Kontrolka(rodzic, pozycja, rozmiar),
      stan_(std::make_unique<Stan>(*this, oWlasciciel, trisko::OtworzZbior(cTabela))) {
    Stan& s = *stan_;
    // Without a given size the owner's plan supplies one for this position, so the position has to
    // be known by now.
    if (!rozmiar && oWlasciciel) rdzen().rozmiar = oWlasciciel->rozmiarListy(currentPos());
    auto* kontener = new QWidget(rdzen().widzetRodzica());
    auto* uklad = new QHBoxLayout(kontener);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    s.widok = new WidokTabeli(kontener);
    s.pasek = new QScrollBar(Qt::Vertical, kontener);
    // While the slider is dragged its value stays put and no records are read; the move is made on
    // release, from sliderPosition.
    s.pasek->setTracking(false);
    // A click on the bar must not take the keyboard from the list.
    s.pasek->setFocusPolicy(Qt::NoFocus);
    uklad->addWidget(s.widok, 1);
    uklad->addWidget(s.pasek);
    s.widok->ustawModel(&s.model);
    QTableView& glowny = s.widok->glowny();
    // The table's own bar would cover only the rows on the screen; the separate one covers all
    // positions of the area.
    glowny.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both tables show the same model, so a row or column number means the same whichever of them
    // was clicked.
    for (QTableView* t : {&glowny, &s.widok->zamrozony()}) {
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->horizontalHeader()->setSectionsClickable(true);
        QObject::connect(t->horizontalHeader(), &QHeaderView::sectionClicked, &s.kontekst, [&s](int k) { s.sortuj(k); });
        QObject::connect(t, &QAbstractItemView::clicked, &s.kontekst,
                         [&s](const QModelIndex& i) { s.wybierzWiersz(i.row(), false); });
        QObject::connect(t, &QAbstractItemView::doubleClicked, &s.kontekst,
                         [&s](const QModelIndex& i) { s.wybierzWiersz(i.row(), true); });
    }
    s.widok->przedMalowaniem = [&s] { s.malowanie(); };
    s.widok->kolko = [&s](int wiersze) {
        s.przesun(wiersze);
        return true;
    };
    // Steps and pages move from the current record, not from the slider's place; the next reading
    // then sets the bar to match. Dragging falls to default here and waits for the release.
    QObject::connect(s.pasek, &QAbstractSlider::actionTriggered, &s.kontekst, [&s](int akcja) {
        switch (akcja) {
            case QAbstractSlider::SliderSingleStepAdd: s.przesun(1); break;
            case QAbstractSlider::SliderSingleStepSub: s.przesun(-1); break;
            case QAbstractSlider::SliderPageStepAdd: s.przesun(s.pojemnosc); break;
            case QAbstractSlider::SliderPageStepSub: s.przesun(-s.pojemnosc); break;
            default: break;
        }
    });
    QObject::connect(s.pasek, &QAbstractSlider::sliderReleased, &s.kontekst, [&s] { s.doPozycji(s.pasek->sliderPosition()); });
    rdzen().przyjmij(kontener, &glowny);
    s.uklad();
}

// The views outlive the model for a moment (they go once the event loop is back).
ProstaPrzegladarka::~ProstaPrzegladarka() {
    if (stan_->widok) stan_->widok->ustawModel(nullptr);
}

ProstaPrzegladarka& ProstaPrzegladarka::create(std::optional<Pomoc> pomoc) {
    Kontrolka::create(std::move(pomoc));
    stan_->uklad();
    return *this;
}

ProstaPrzegladarka& ProstaPrzegladarka::addColumn(trisko::KomorkaKolumny bKomorka, int nSzerokosc,
                                                  const std::string& cNaglowek, std::optional<std::string> cTyp,
                                                  std::optional<int> nPorzadek, bool lZnacznik) {
    Stan& s = *stan_;
    s.model.dodajKolumne(Kolumna{std::move(bKomorka), nSzerokosc, cNaglowek, cTyp.value_or(""), nPorzadek, lZnacznik});
    // The heading's lines first: the room of the sort mark follows the header's height.
    s.uklad();
    s.zastosujKolumny();
    s.odswiez();
    return *this;
}

// Replaces the earlier list of frozen columns rather than adding to it.
ProstaPrzegladarka& ProstaPrzegladarka::setLeftFrozen(const std::vector<int>& aKolumny) {
    stan_->zamrozone = aKolumny;
    stan_->zastosujKolumny();
    return *this;
}

ProstaPrzegladarka& ProstaPrzegladarka::przeskaluj(int nKolumna) {
    stan_->rozciagnieta = nKolumna;
    stan_->zastosujKolumny();
    return *this;
}

// A change to Wiersze takes effect when uklad runs; this call runs it, then sets the columns again
// and asks for a new reading.
ProstaPrzegladarka& ProstaPrzegladarka::configure() {
    stan_->uklad();
    stan_->zastosujKolumny();
    stan_->odswiez();
    return *this;
}

// The rows that fit on the screen, not the records. The view is measured again first, so the
// answer holds for the present height.
int ProstaPrzegladarka::rowCount() const {
    stan_->uklad();
    return stan_->pojemnosc;
}

// Unlike the End key, this leaves the caller's area selected and does not run ItemMarked.
ProstaPrzegladarka& ProstaPrzegladarka::skoczNaKoniec() {
    Stan& s = *stan_;
    {
        trisko::ZachowajObszar zachowany;
        trisko::Select(s.obszar);
        if (trisko::Used()) trisko::dbGoBottom();
    }
    s.cel = rowCount() - 1;
    s.odswiez();
    return *this;
}

ProstaPrzegladarka& ProstaPrzegladarka::refreshAll() {
    Stan& s = *stan_;
    // The caller has asked for a new reading, so an error may be reported again.
    s.bladZgloszony = false;
    s.naWidocznym();
    s.odswiez();
    // What shows the current row follows the change too; the caller's area stays selected.
    if (status() == 1 && !s.oznacza) {
        // ItemMarked may itself call refreshAll; the flag keeps that inner call from running
        // ItemMarked again without end.
        s.oznacza = true;
        trisko::ZachowajObszar zachowany;
        s.powiadom(ItemMarked);
        s.oznacza = false;
    }
    return *this;
}

// Called without a value it only answers; a null pointer is a value and clears the owner.
Plan* ProstaPrzegladarka::setOwner(std::optional<Plan*> oWlasciciel) {
    if (oWlasciciel) stan_->wlasciciel = *oWlasciciel;
    return stan_->wlasciciel;
}

int ProstaPrzegladarka::obszar() const { return stan_->obszar; }
const std::vector<ProstaPrzegladarka::Kolumna>& ProstaPrzegladarka::kolumny() const { return stan_->kolumny; }

Kontrolka& ProstaPrzegladarka::setPosAndSize(Punkt pozycja, std::optional<Rozmiar> rozmiar, bool odswiez) {
    Kontrolka::setPosAndSize(pozycja, rozmiar, odswiez);
    // A new height may hold another number of rows.
    stan_->uklad();
    return *this;
}

void ProstaPrzegladarka::setInputFocus() {
    Stan& s = *stan_;
    // Coming back to the list reads the records afresh, and setinputfocus then runs with the
    // list's area selected.
    if (status() == 1) {
        s.bladZgloszony = false;
        s.odswiez();
        s.powiadom(setinputfocus);
    }
    Kontrolka::setInputFocus();
}

void ProstaPrzegladarka::keyboard(int nKey) {
    Stan& s = *stan_;
    QScrollBar& wBok = *s.widok->glowny().horizontalScrollBar();
    // Left and right scroll sideways by the width of ten digits in the table's font and leave the
    // record alone.
    const int krokWBok = 10 * s.widok->glowny().fontMetrics().horizontalAdvance(QLatin1Char('0'));
    switch (nKey) {
        case klawisz::Dol: s.przesun(1); break;
        case klawisz::Gora: s.przesun(-1); break;
        case klawisz::PageDown: s.przesun(s.pojemnosc); break;
        case klawisz::PageUp: s.przesun(-s.pojemnosc); break;
        case klawisz::Home: s.naKraniec(false); break;
        case klawisz::End: s.naKraniec(true); break;
        // Qt keeps the value within the bar's range, so neither edge needs a test.
        case klawisz::Prawo: wBok.setValue(wBok.value() + krokWBok); break;
        case klawisz::Lewo: wBok.setValue(wBok.value() - krokWBok); break;
        case klawisz::Enter:
            // Without itemSelected, Enter is handled by the base class like the other keys not
            // listed here.
            if (itemSelected) {
                s.powiadom(itemSelected);
                break;
            }
            [[fallthrough]];
        default: Kontrolka::keyboard(nKey);
    }
}

}  // namespace velmor
