#pragma once
// A list as the user sees it: the rows its table shows, and the headings that do not fit their section.
#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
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

// The headings (lines joined by "|") whose widest line with the section's margins is wider than the
// section, in the main view and in the frozen one beside it.
inline std::vector<std::string> obcieteNaglowki(const velmor::Kontrolka& lista) {
    QTableView& glowny = tabelaListy(lista);
    std::vector<std::string> obciete;
    std::vector<QTableView*> widoki{&glowny};
    for (QTableView* t : glowny.parentWidget()->findChildren<QTableView*>())
        if (t != &glowny) widoki.push_back(t);
    for (QTableView* t : widoki) {
        if (!t->isVisible()) continue;
        const QHeaderView& h = *t->horizontalHeader();
        const QFontMetrics fm = h.fontMetrics();
        const int margines = h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h);
        const QAbstractItemModel& m = *t->model();
        for (int k = 0; k < m.columnCount(); ++k) {
            if (t->isColumnHidden(k)) continue;
            QString naglowek = m.headerData(k, Qt::Horizontal).toString();
            int potrzeba = 0;
            for (const QString& linia : naglowek.split('\n')) potrzeba = std::max(potrzeba, fm.horizontalAdvance(linia));
            const int linie = static_cast<int>(naglowek.split('\n').size());
            if (potrzeba + 2 * margines > h.sectionSize(k) || linie * fm.lineSpacing() > h.height())
                obciete.push_back(naglowek.replace('\n', '|').toStdString());
        }
    }
    return obciete;
}

}  // namespace testy
