/*
 * Shows an array of row objects in a Qt table, with an optional search box above it. refreshAll
 * copies the array into Stan, filtruj lists the positions of the rows to show, and the model
 * answers Qt's queries through that list. Three numberings meet here: rows on the screen (from 0),
 * positions in wiersze (from 0) and the caller's numbers in aArray (from 1). The current row is
 * kept only in the main view's selection model, so whatever resets the model has to set it again,
 * as filtruj does.
 */
#include "suite/velmor/Przegladarka.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "suite/runtime/Tekst.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/Klawisze.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/TekstKomorki.h"
#include "suite/velmor/WidokTabeli.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

namespace {

// The search box: Enter in it picks the current row, as Enter in the list does.
class PoleSzukania : public QLineEdit {
public:
    PoleSzukania(QWidget* rodzic, std::function<bool()> wybierz) : QLineEdit(rodzic), wybierz_(std::move(wybierz)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Enter on the numeric keypad carries KeypadModifier, so that one is masked out; Enter
        // with Shift, Ctrl or Alt stays with the line edit.
        const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && wybierz_()) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

private:
    std::function<bool()> wybierz_;
};

}  // namespace

struct Przegladarka::Stan {
    // Holds no data: each answer is read from Stan at the moment Qt asks. A valid parent index
    // gets no rows or columns, because the table is flat.
    class Model : public QAbstractTableModel {
    public:
        explicit Model(Stan& s) : s_(s) {}
        int rowCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : s_.liczbaWierszy(); }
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
        Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

        // Changes to widoczne or kolumny run inside this reset, because rowCount and columnCount
        // follow them and Qt must not see the counts change unannounced. The reset also drops the
        // views' current index.
        void zmiana(const std::function<void()>& zmien) {
            beginResetModel();
            zmien();
            endResetModel();
        }

    private:
        Stan& s_;
    };

    explicit Stan(Przegladarka& p) : przegladarka(p), model(*this) {}

    // The blank row counts only while no real row is shown: no matches with a blank row give 1, no
    // matches without one give 0.
    int liczbaWierszy() const {
        if (!widoczne.empty()) return static_cast<int>(widoczne.size());
        return pusty ? 1 : 0;
    }
    // Turns a screen row into its object, or null outside the shown range. With widoczne = {0, 3,
    // 4}, row 1 is wiersze[3].
    const runtime::Obiekt* obiekt(int r) const {
        if (r < 0 || r >= liczbaWierszy()) return nullptr;
        return widoczne.empty() ? pusty.get() : wiersze[widoczne[static_cast<size_t>(r)]].get();
    }
    runtime::Value komorka(const runtime::Obiekt& o, const Kolumna& k) const;
    QVariant dane(int r, int k, int rola) const;
    bool pasuje(const runtime::Obiekt& o, const std::string& tekst) const;
    // Keeps the row object that was current where it is still shown.
    void filtruj(const runtime::Obiekt* poprzedni);
    void zastosujKolumny();
    // The characters that nine in ten of the column's cells need, among all the rows.
    int typowa(size_t kolumna) const;
    int biezacy() const;
    void ustawBiezacy(int r);
    void wybierz() const {
        if (przegladarka.itemSelected) GranicaWywolan::wywolaj(przegladarka.itemSelected);
    }

    Przegladarka& przegladarka;
    std::vector<Kolumna> kolumny;
    std::vector<int> zamrozone;
    std::optional<int> rozciagnieta;
    // aArray and the blank row as create or refreshAll took them.
    std::vector<Wiersz> wiersze;
    // May be null; an empty list then has no row at all.
    Wiersz pusty;
    std::vector<size_t> widoczne;  // positions in wiersze of the rows shown
    // Mutable because cells are computed in const methods, during painting as well as filtering
    // and measuring.
    mutable bool bladZgloszony = false;
    // The context of the connections and of the delayed error report: once Stan is gone, none of
    // them can run on it.
    QObject kontekst;
    Model model;
    // Gone before the list when its window goes first.
    QPointer<QLineEdit> filtr;
    // Qt's parent widget owns the view and may delete it first; the pointer then turns null, which
    // is why the methods test it.
    QPointer<WidokTabeli> widok;
};

// A callback that throws yields an empty cell, so painting, filtering and measuring carry on. Only
// the first error is reported until refreshAll clears the flag; otherwise one broken column would
// raise a message for every row.
runtime::Value Przegladarka::Stan::komorka(const runtime::Obiekt& o, const Kolumna& k) const {
    if (!k.bKomorka) return {};
    try {
        return k.bKomorka(o);
    } catch (...) {
        if (!bladZgloszony) {
            bladZgloszony = true;
            // Reported once the painting is over: a message box's loop paints again.
            QTimer::singleShot(0, &kontekst, [blad = std::current_exception()] {
                GranicaWywolan::wywolaj([blad] { std::rethrow_exception(blad); });
            });
        }
        return {};
    }
}

QVariant Przegladarka::Stan::dane(int r, int k, int rola) const {
    // An invalid index has row -1 and ends here, before its column -1 could be used as a
    // subscript.
    const runtime::Obiekt* o = obiekt(r);
    if (!o) return {};
    const Kolumna& kol = kolumny[static_cast<size_t>(k)];
    switch (rola) {
        case Qt::DisplayRole: return QString::fromStdString(tekstKomorki(komorka(*o, kol)));
        case Qt::TextAlignmentRole: return WidokTabeli::wyrownanie(kol.cTyp);
        default: return {};
    }
}

// tekst must already be in lower case, as filtruj passes it. The search covers the text as
// displayed, not the raw value, and matches anywhere within it: "ow" finds "Nowak".
bool Przegladarka::Stan::pasuje(const runtime::Obiekt& o, const std::string& tekst) const {
    return std::any_of(kolumny.begin(), kolumny.end(), [&](const Kolumna& k) {
        return !k.cKlucz.empty() && runtime::Lower(tekstKomorki(komorka(o, k))).find(tekst) != std::string::npos;
    });
}

// Measures all of wiersze and not just the rows shown, so the columns keep their widths while the
// user narrows the list.
int Przegladarka::Stan::typowa(size_t kolumna) const {
    std::vector<size_t> dlugosci;
    for (const Wiersz& w : wiersze) {
        if (!w) continue;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "Łódź" has 7
        // bytes but gives 4.
        const std::string t = runtime::RTrim(tekstKomorki(komorka(*w, kolumny[kolumna])));
        // Characters, not the bytes of their UTF-8.
        dlugosci.push_back(static_cast<size_t>(
            std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; })));
    }
    // Without this exit, size() - 1 would wrap round for an empty vector.
    if (dlugosci.empty()) return 1;
    // Nine cells in ten fit; the few longer ones are cut with an ellipsis.
    const size_t n = (dlugosci.size() - 1) * 9 / 10;
    // Puts the n-th smallest length in its place without sorting the rest. For 20 cells n = 19 * 9
    // / 10 = 17, the 18th smallest, so at least 18 of the 20 fit.
    std::nth_element(dlugosci.begin(), dlugosci.begin() + static_cast<long>(n), dlugosci.end());
    return static_cast<int>(std::max<size_t>(1, dlugosci[n]));
}

// The row on the screen, not the position in aArray; -1 when there is no view or no current cell.
int Przegladarka::Stan::biezacy() const {
    if (!widok) return -1;
    const QModelIndex i = widok->glowny().selectionModel()->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// A row outside the shown range leaves the current one as it is.
void Przegladarka::Stan::ustawBiezacy(int r) {
    if (!widok) return;
    QTableView& t = widok->glowny();
    if (r < 0 || r >= liczbaWierszy()) return;
    // The current cell in a column the main view shows: in a frozen column the view would not move it.
    int kolumna = 0;
    while (kolumna + 1 < model.columnCount(QModelIndex()) && t.isColumnHidden(kolumna)) ++kolumna;
    const QModelIndex i = model.index(r, kolumna);
    t.selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    t.scrollTo(i);
}

// poprzedni is compared by address only, never dereferenced. If the array holds the same object
// twice, its first shown position becomes current; if the object is no longer shown, the top row
// does.
void Przegladarka::Stan::filtruj(const runtime::Obiekt* poprzedni) {
    const std::string tekst = przegladarka.lFiltering && filtr ? runtime::Lower(filtr->text().toStdString()) : "";
    model.zmiana([&] {
        widoczne.clear();
        // Null entries are skipped but keep their position, so the numbers nPos gives still match
        // aArray.
        for (size_t i = 0; i < wiersze.size(); ++i)
            if (wiersze[i] && (tekst.empty() || pasuje(*wiersze[i], tekst))) widoczne.push_back(i);
    });
    // The columns come before the current row, because ustawBiezacy looks for a column that the
    // main view does not hide.
    zastosujKolumny();
    auto it = std::find_if(widoczne.begin(), widoczne.end(), [&](size_t i) { return wiersze[i].get() == poprzedni; });
    ustawBiezacy(it != widoczne.end() ? static_cast<int>(it - widoczne.begin()) : 0);
}

// Runs after every change of columns or filter. With a stretched column it measures the others
// through typowa, which calls their cell callbacks for the whole array.
void Przegladarka::Stan::zastosujKolumny() {
    if (!widok) return;
    widok->ustawLinieNaglowka(przegladarka.nWiersze);
    // Column numbers start at 1, so an unset one becomes -1, "no stretched column", and every
    // column keeps its declared width.
    const int rozciagana = rozciagnieta.value_or(0) - 1;
    std::vector<int> szerokosci;
    for (size_t i = 0; i < kolumny.size(); ++i) {
        // Beside a stretched column the others take no more than their typical cell needs.
        const int szerokosc = kolumny[i].nSzerokosc;
        // The declared width is an upper limit: 40 declared and 12 typical give 12, while 10
        // declared and 12 typical stay 10.
        szerokosci.push_back(rozciagana >= 0 && static_cast<int>(i) != rozciagana ? std::min(szerokosc, typowa(i)) : szerokosc);
    }
    widok->ustawKolumny(szerokosci, zamrozone);
    // Checked at each call, since przeskaluj may name a column that addColumn has yet to add.
    if (rozciagnieta && *rozciagnieta >= 1 && *rozciagnieta <= static_cast<int>(kolumny.size()))
        widok->rozciagnij(*rozciagnieta - 1);
}

Przegladarka::Przegladarka(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar)
    : Kontrolka(rodzic, pozycja, rozmiar), stan_(std::make_unique<Stan>(*this)) {
    Stan& s = *stan_;
    auto* kontener = new QWidget(rdzen().widzetRodzica());
    auto* uklad = new QVBoxLayout(kontener);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    // Returning false without an itemSelected leaves Enter to the line edit's own handling.
    s.filtr = new PoleSzukania(kontener, [&s] {
        if (!s.przegladarka.itemSelected) return false;
        s.wybierz();
        return true;
    });
    // Tab passes the box by: the focus normally stays in the table, and keyboard hands typed
    // characters over to the box.
    s.filtr->setFocusPolicy(Qt::ClickFocus);
    s.filtr->hide();
    s.widok = new WidokTabeli(kontener);
    uklad->addWidget(s.filtr);
    uklad->addWidget(s.widok, 1);
    s.widok->ustawModel(&s.model);
    // Both views need this, as a double click may land on a frozen column. The row is made current
    // first, so that itemSelected finds it through wiersz() or nPos().
    for (QTableView* t : {&s.widok->glowny(), &s.widok->zamrozony()}) {
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        QObject::connect(t, &QAbstractItemView::doubleClicked, &s.kontekst, [&s](const QModelIndex& i) {
            s.ustawBiezacy(i.row());
            s.wybierz();
        });
    }
    QObject::connect(s.filtr, &QLineEdit::textChanged, &s.kontekst, [this] { stan_->filtruj(wiersz().get()); });
    // The container is what gets placed and shown, while the main view takes the focus; only keys
    // pressed in that view arrive in keyboard.
    rdzen().przyjmij(kontener, &s.widok->glowny());
}

// The views outlive the model for a moment (they go once the event loop is back).
Przegladarka::~Przegladarka() {
    if (stan_->widok) stan_->widok->ustawModel(nullptr);
}

Przegladarka& Przegladarka::create(std::optional<Pomoc> pomoc) {
    Stan& s = *stan_;
    if (s.filtr) s.filtr->setVisible(lFiltering);
    // The rows are taken before the base class completes the control.
    refreshAll();
    Kontrolka::create(std::move(pomoc));
    return *this;
}

Przegladarka& Przegladarka::addColumn(Komorka bKomorka, int nSzerokosc, const std::string& cNaglowek,
                                      std::optional<std::string> cKlucz, std::optional<std::string> cTyp) {
    Stan& s = *stan_;
    // The column is added inside the reset because columnCount reads kolumny. A column without a
    // key gets an empty cKlucz, which pasuje skips.
    s.model.zmiana([&] {
        s.kolumny.push_back(Kolumna{std::move(bKomorka), nSzerokosc, cNaglowek, cKlucz.value_or(""), cTyp.value_or("")});
    });
    s.zastosujKolumny();
    return *this;
}

Przegladarka& Przegladarka::przeskaluj(int nKolumna) {
    stan_->rozciagnieta = nKolumna;
    stan_->zastosujKolumny();
    return *this;
}

Przegladarka& Przegladarka::setLeftFrozen(const std::vector<int>& aKolumny) {
    stan_->zamrozone = aKolumny;
    stan_->zastosujKolumny();
    return *this;
}

Przegladarka& Przegladarka::refreshAll() {
    Stan& s = *stan_;
    // Must be read before wiersze is replaced, because widoczne still holds positions in the old
    // array. The shared pointer also keeps the old row alive, so no new object can take its
    // address before filtruj compares it.
    const Wiersz poprzedni = wiersz();
    // A copy of the pointers: later additions to aArray cannot disturb the positions in widoczne,
    // but changes inside a row object show at the next repaint.
    s.wiersze = aArray;
    s.pusty = aPustyWiersz;
    s.bladZgloszony = false;
    s.filtruj(poprzedni.get());
    if (s.widok) s.widok->odswiez();
    return *this;
}

// With widoczne = {0, 3, 4}, nPos(4) finds position 3 on screen row 1, makes it current and
// returns 4. nPos(2) names a row filtered out, so the current row stays and its number is
// returned.
int Przegladarka::nPos(std::optional<int> n) {
    Stan& s = *stan_;
    if (n) {
        auto it = std::find(s.widoczne.begin(), s.widoczne.end(), static_cast<size_t>(*n - 1));
        if (*n >= 1 && it != s.widoczne.end()) s.ustawBiezacy(static_cast<int>(it - s.widoczne.begin()));
    }
    const int r = s.biezacy();
    return r >= 0 && r < static_cast<int>(s.widoczne.size()) ? static_cast<int>(s.widoczne[static_cast<size_t>(r)]) + 1 : 0;
}

// Gives the blank row as last refreshed, which may be null.
Przegladarka::Wiersz Przegladarka::wiersz() const {
    const Stan& s = *stan_;
    const int r = s.biezacy();
    if (r >= 0 && r < static_cast<int>(s.widoczne.size())) return s.wiersze[s.widoczne[static_cast<size_t>(r)]];
    return s.pusty;
}

void Przegladarka::keyboard(int nKey) {
    Stan& s = *stan_;
    // The order matters: Enter without a handler and Backspace with an empty search text both fall
    // through to the base class.
    if (nKey == klawisz::Enter && itemSelected) {
        s.wybierz();
    } else if (lFiltering && nKey == klawisz::Backspace && !s.filtr->text().isEmpty()) {
        s.filtr->backspace();
    } else if (lFiltering && nKey >= 32 && nKey < 65536) {
        const char32_t znak = static_cast<char32_t>(nKey);
        s.filtr->insert(QString::fromUcs4(&znak, 1));
    } else {
        Kontrolka::keyboard(nKey);
    }
}

}  // namespace velmor
