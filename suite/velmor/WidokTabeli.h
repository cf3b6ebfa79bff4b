#pragma once
// The table of Velmor's lists: a main QTableView and, at its left, a second one over the same model that
// holds the frozen columns, so that they stay in place when the list scrolls sideways. Widths are given in
// characters, headings have a given number of lines, and both views always keep a horizontal scroll bar,
// so their rows stay level. For Velmor's own sources.
#include <QTableView>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace velmor {

class WidokTabeli : public QWidget {
public:
    explicit WidokTabeli(QWidget* rodzic);

    // Both views over the model; they share its selection. Null before the model goes.
    void ustawModel(QAbstractItemModel* model);
    QTableView& glowny() const { return *glowny_; }
    QTableView& zamrozony() const { return *zamrozony_; }

    // The columns' widths in characters (each at least its whole heading's, the sort mark's room included
    // for the columns marked sortable), and the numbers (from 1) of the frozen ones.
    void ustawKolumny(const std::vector<int>& szerokosciZnakow, const std::vector<int>& zamrozone,
                      const std::vector<bool>& sortowane = {});
    // The column (from 0) takes the width that the others leave, also after a change of size, but not
    // less than its heading.
    void rozciagnij(int kolumna);
    void ustawLinieNaglowka(int linie);
    int wysokoscWiersza() const;
    // The whole rows that a list of this height shows, at least one.
    int wierszeWidoczne(double wysokosc) const;
    void odswiez();  // repaints both views
    // The alignment of a column of that type ("N" right, "D" centred, the others left).
    static int wyrownanie(const std::string& typ);

    // Run before either view paints its rows.
    std::function<void()> przedMalowaniem;
    // A turn of the mouse wheel over the rows, in rows (down positive); true when it was taken.
    std::function<bool(int wiersze)> kolko;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    int wysokoscNaglowka() const;
    int szerokoscNaglowka(int kolumna, bool sortowana) const;
    // The room a heading's text gives up to the sort mark beside it.
    int miejsceZnakuSortowania() const;
    void dopasujRozciagnieta();
    void dopasujZamrozone();
    // The current cell moved to its row's first column the main view shows.
    void biezacyNaWidocznejKolumnie();

    QTableView* zamrozony_;
    QTableView* glowny_;
    int linieNaglowka_ = 1;
    int rozciagnieta_ = -1;
    std::vector<int> minimalne_;  // the least width of each column when stretched
};

}  // namespace velmor
