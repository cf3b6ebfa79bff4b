#pragma once
// A list as the user sees it: the rows its table shows, and the headings that do not fit their section.
#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <string>
#include <vector>

#include "suite/runtime/Tekst.h"
#include "suite/velmor/Kontrolka.h"
#include "tests/support/velmor/Widzety.h"

namespace testy {

// The table that takes the list's keys (its main view).
inline QTableView& tabelaListy(const velmor::Kontrolka& lista) { return *static_cast<QTableView*>(fokus(lista)); }

// Column k of every row that shows something, from the top, without trailing blanks.
inline std::vector<std::string> wierszeListy(const velmor::Kontrolka& lista, int k) {
    const QAbstractItemModel& m = *tabelaListy(lista).model();
    std::vector<std::string> w;
    for (int r = 0; r < m.rowCount(); ++r) {
        bool cos = false;
        for (int c = 0; c < m.columnCount(); ++c) cos = cos || m.data(m.index(r, c)).isValid();
        if (cos) w.push_back(runtime::RTrim(m.data(m.index(r, k)).toString().toStdString()));
    }
    return w;
}

// The headings (lines joined by "|") of the table's header that do not show whole: laid out as the style
// lays a section out, the text must lie inside the section's label and clear of the sort mark where the
// header shows one.
inline std::vector<std::string> obcieteNaglowkiTabeli(const QTableView& t) {
    const QHeaderView& h = *t.horizontalHeader();
    const QAbstractItemModel* m = t.model();
    std::vector<std::string> obciete;
    if (!m) return obciete;
    const QFontMetrics fm = h.fontMetrics();
    for (int k = 0; k < m->columnCount(); ++k) {
        if (t.isColumnHidden(k) || h.isSectionHidden(k)) continue;
        QStyleOptionHeader opcje;
        opcje.initFrom(&h);
        opcje.state |= QStyle::State_Horizontal;
        opcje.orientation = Qt::Horizontal;
        opcje.section = k;
        opcje.rect = QRect(0, 0, h.sectionSize(k), h.height());
        if (h.isSortIndicatorShown() && h.sortIndicatorSection() == k)
            opcje.sortIndicator =
                h.sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
        QString naglowek = m->headerData(k, Qt::Horizontal).toString();
        const QVariant wyrownanie = m->headerData(k, Qt::Horizontal, Qt::TextAlignmentRole);
        const int flagi = wyrownanie.isValid() ? wyrownanie.toInt() : static_cast<int>(h.defaultAlignment());
        const QRect etykieta = h.style()->subElementRect(QStyle::SE_HeaderLabel, &opcje, &h);
        const QRect tekst = fm.boundingRect(etykieta, flagi, naglowek);
        bool cale = etykieta.contains(tekst);
        if (opcje.sortIndicator != QStyleOptionHeader::None)
            cale = cale && !h.style()->subElementRect(QStyle::SE_HeaderArrow, &opcje, &h).intersects(tekst);
        if (!cale) obciete.push_back(naglowek.replace('\n', '|').toStdString());
    }
    return obciete;
}

// The same for the list's main view and the frozen one beside it.
inline std::vector<std::string> obcieteNaglowki(const velmor::Kontrolka& lista) {
    QTableView& glowny = tabelaListy(lista);
    std::vector<std::string> obciete;
    std::vector<QTableView*> widoki{&glowny};
    for (QTableView* t : glowny.parentWidget()->findChildren<QTableView*>())
        if (t != &glowny) widoki.push_back(t);
    for (QTableView* t : widoki) {
        if (!t->isVisible()) continue;
        for (std::string& n : obcieteNaglowkiTabeli(*t)) obciete.push_back(std::move(n));
    }
    return obciete;
}

}  // namespace testy
