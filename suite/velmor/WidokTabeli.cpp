/*
 * Keeps two table views side by side over one model, each hiding the columns the other shows, so
 * that they look like one table. Vertical scroll bars, selection model and column widths are kept
 * in step between them. Widths flow from ustawKolumny, which measures headings and records the
 * least widths, to dopasujZamrozone and then dopasujRozciagnieta, which share out the room. The
 * event filter on both viewports repeats the stretching after a resize and hands painting and
 * wheel turns to the owner's callbacks. A model must be set before ustawKolumny, which reads the
 * headings from it.
 */
#include "suite/velmor/WidokTabeli.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

constexpr int OdstepKomorki = 8;
constexpr int OdstepWiersza = 6;
// The stretched column keeps at least this many characters, or its own width when less.
constexpr int MinimumRozciaganej = 30;
// One notch of the wheel (120) moves three rows.
constexpr int KolkoNaWiersz = 40;

void przygotuj(QTableView& t) {
    t.verticalHeader()->hide();
    t.setWordWrap(false);
    t.setTextElideMode(Qt::ElideRight);
    t.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t.setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView& h = *t.horizontalHeader();
    h.setDefaultAlignment(Qt::AlignCenter);
    h.setHighlightSections(false);
    h.setSectionResizeMode(QHeaderView::Interactive);
    // Low enough that a column of one or two characters keeps its computed width instead of being
    // raised to the style's own minimum.
    h.setMinimumSectionSize(8);
}

}  // namespace

WidokTabeli::WidokTabeli(QWidget* rodzic)
    : QWidget(rodzic), zamrozony_(new QTableView(this)), glowny_(new QTableView(this)) {
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(zamrozony_);
    uklad->addWidget(glowny_, 1);
    przygotuj(*zamrozony_);
    przygotuj(*glowny_);
    // The keyboard stays with the main view, even after a click on a frozen cell.
    zamrozony_->setFocusPolicy(Qt::NoFocus);
    zamrozony_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zamrozony_->hide();
    const int wiersz = wysokoscWiersza();
    for (QTableView* t : {zamrozony_, glowny_}) {
        t->verticalHeader()->setMinimumSectionSize(wiersz);
        t->verticalHeader()->setDefaultSectionSize(wiersz);
        // A scroll area gets its paint, wheel and resize events on the viewport, so the filter has
        // to sit there and not on the view.
        t->viewport()->installEventFilter(this);
    }
    // The two connections do not chase each other: a scroll bar emits valueChanged only when its
    // value really changes, so the echo stops at the first repeat.
    QObject::connect(glowny_->verticalScrollBar(), &QScrollBar::valueChanged, zamrozony_->verticalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(zamrozony_->verticalScrollBar(), &QScrollBar::valueChanged, glowny_->verticalScrollBar(),
                     &QScrollBar::setValue);
    // Frozen columns can be dragged wider too, and the pane has a fixed width that must then be
    // counted again.
    QObject::connect(zamrozony_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { dopasujZamrozone(); });
    ustawLinieNaglowka(1);
}

void WidokTabeli::ustawModel(QAbstractItemModel* model) {
    glowny_->setModel(model);
    zamrozony_->setModel(model);
    if (!model) return;
    // setModel gave the frozen view a selection model of its own, and setSelectionModel does not
    // delete the one it replaces. The pointer is therefore taken before the swap and deleted after
    // it.
    QItemSelectionModel* wlasny = zamrozony_->selectionModel();
    zamrozony_->setSelectionModel(glowny_->selectionModel());
    delete wlasny;
    // A click in a frozen column makes a cell current that the main view hides, and the main view's
    // arrow keys would not move from it.
    QObject::connect(glowny_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this] { biezacyNaWidocznejKolumnie(); });
}

// Moves only the current cell; NoUpdate leaves the selection as it is. Setting the index raises
// currentChanged again, but the nested call finds a visible column and returns at once. When the
// main view hides every column, the current cell stays where it is.
void WidokTabeli::biezacyNaWidocznejKolumnie() {
    const QAbstractItemModel* model = glowny_->model();
    if (!model || !glowny_->selectionModel()) return;
    const QModelIndex biezacy = glowny_->selectionModel()->currentIndex();
    if (!biezacy.isValid() || !glowny_->isColumnHidden(biezacy.column())) return;
    for (int k = 0; k < model->columnCount(); ++k)
        if (!glowny_->isColumnHidden(k)) {
            glowny_->selectionModel()->setCurrentIndex(model->index(biezacy.row(), k), QItemSelectionModel::NoUpdate);
            return;
        }
}

// The widest line decides, not the whole text. Lines of 40 and 55 pixels with a mark of 12, a
// margin of 4 and a frame of 2 give 55 + 12 + 8 + 4 = 79.
int WidokTabeli::szerokoscNaglowka(int kolumna, bool sortowana) const {
    const QHeaderView& h = *glowny_->horizontalHeader();
    const QFontMetrics fm = h.fontMetrics();
    const int margines = h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h);
    int szerokosc = 0;
    const QVariant naglowek = glowny_->model()->headerData(kolumna, Qt::Horizontal, Qt::DisplayRole);
    for (const QString& linia : naglowek.toString().split('\n')) szerokosc = std::max(szerokosc, fm.horizontalAdvance(linia));
    // The sort mark takes its room beside the text.
    if (sortowana) szerokosc += miejsceZnakuSortowania();
    return szerokosc + 2 * margines + 2 * h.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &h);
}

int WidokTabeli::miejsceZnakuSortowania() const {
    // As the style lays a section of the header's height out: the width its label loses once the mark
    // shows, up to the mark where the two would meet. The mark grows with the header's height.
    const QHeaderView& h = *glowny_->horizontalHeader();
    // A trial section width; only the difference between two layouts of it is used, so it just has
    // to leave ample room for label and mark.
    constexpr int Proba = 1000;
    QStyleOptionHeader opcje;
    opcje.initFrom(&h);
    opcje.state |= QStyle::State_Horizontal;
    opcje.orientation = Qt::Horizontal;
    opcje.rect = QRect(0, 0, Proba, wysokoscNaglowka());
    // Measured before the sort indicator is set in the options, as the width to compare with.
    const int bezZnaku = h.style()->subElementRect(QStyle::SE_HeaderLabel, &opcje, &h).width();
    opcje.sortIndicator = QStyleOptionHeader::SortDown;
    const QRect etykieta = h.style()->subElementRect(QStyle::SE_HeaderLabel, &opcje, &h);
    const QRect znak = h.style()->subElementRect(QStyle::SE_HeaderArrow, &opcje, &h);
    int wolne = etykieta.width();
    // Some styles leave the label rectangle running under the mark. A label from 4 that is 990
    // wide, with the mark at 970, then has 966 free, and the mark costs 24.
    if (znak.isValid() && znak.intersects(etykieta)) wolne = std::max(0, std::min(wolne, znak.left() - etykieta.left()));
    return std::max(0, bezZnaku - wolne);
}

void WidokTabeli::ustawKolumny(const std::vector<int>& szerokosciZnakow, const std::vector<int>& zamrozone,
                               const std::vector<bool>& sortowane) {
    const QFontMetrics fm = glowny_->fontMetrics();
    minimalne_.assign(szerokosciZnakow.size(), 0);
    for (int k = 0; k < static_cast<int>(szerokosciZnakow.size()); ++k) {
        const bool sortowana = static_cast<size_t>(k) < sortowane.size() && sortowane[static_cast<size_t>(k)];
        const int naglowek = szerokoscNaglowka(k, sortowana);
        // With a digit 7 pixels wide, 40 characters take 40 * 7 + 8 = 288. Under a heading of 90
        // the column gets 288 and may shrink to 210 (30 digits) when stretched. A column of 10
        // characters comes to 78, so the heading's 90 is both its width and its least width.
        const int szerokosc =
            std::max(szerokosciZnakow[static_cast<size_t>(k)] * fm.horizontalAdvance(QLatin1Char('0')) + OdstepKomorki, naglowek);
        minimalne_[static_cast<size_t>(k)] = std::min(szerokosc, std::max(naglowek, MinimumRozciaganej * fm.horizontalAdvance(QLatin1Char('0'))));
        // Frozen columns are numbered from 1, k from 0.
        const bool zamrozona = std::find(zamrozone.begin(), zamrozone.end(), k + 1) != zamrozone.end();
        for (QTableView* t : {zamrozony_, glowny_}) t->setColumnWidth(k, szerokosc);
        glowny_->setColumnHidden(k, zamrozona);
        zamrozony_->setColumnHidden(k, !zamrozona);
    }
    // The frozen pane comes first because its width decides what is left for the main view. Once
    // the layout has resized the main viewport, the event filter stretches the column again. The
    // current cell goes last, when it is settled which columns are hidden.
    dopasujZamrozone();
    dopasujRozciagnieta();
    biezacyNaWidocznejKolumnie();
}

void WidokTabeli::rozciagnij(int kolumna) {
    rozciagnieta_ = kolumna;
    dopasujRozciagnieta();
}

// Does nothing without a model, with no stretched column chosen (-1), with a number past the last
// column, or when that column is frozen.
void WidokTabeli::dopasujRozciagnieta() {
    const QAbstractItemModel* model = glowny_->model();
    if (!model || rozciagnieta_ < 0 || rozciagnieta_ >= model->columnCount() || glowny_->isColumnHidden(rozciagnieta_))
        return;
    int inne = 0;
    for (int k = 0; k < model->columnCount(); ++k)
        if (k != rozciagnieta_ && !glowny_->isColumnHidden(k)) inne += glowny_->columnWidth(k);
    const int minimalna = static_cast<size_t>(rozciagnieta_) < minimalne_.size() ? minimalne_[static_cast<size_t>(rozciagnieta_)] : 0;
    // Never below its heading: past that the list scrolls sideways.
    const int szerokosc = std::max(minimalna, glowny_->viewport()->width() - inne);
    for (QTableView* t : {zamrozony_, glowny_}) t->setColumnWidth(rozciagnieta_, szerokosc);
}

void WidokTabeli::ustawLinieNaglowka(int linie) {
    linieNaglowka_ = std::max(1, linie);
    for (QTableView* t : {zamrozony_, glowny_}) t->horizontalHeader()->setFixedHeight(wysokoscNaglowka());
}

int WidokTabeli::wysokoscWiersza() const { return glowny_->fontMetrics().height() + OdstepWiersza; }

int WidokTabeli::wysokoscNaglowka() const {
    const QHeaderView& h = *glowny_->horizontalHeader();
    const int margines = h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h);
    // Two lines of 15 pixels with a style margin of 4 give 30 + max(6, 10) = 40.
    return linieNaglowka_ * h.fontMetrics().lineSpacing() + std::max(OdstepWiersza, 2 * margines + 2);
}

// A height of 200 less a heading of 24, a scroll bar of 16 and two frame edges of 1 leaves 158,
// which is 7 whole rows of 20. The horizontal bar is always subtracted because it is always shown.
int WidokTabeli::wierszeWidoczne(double wysokosc) const {
    const int pasek = glowny_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, glowny_);
    const double miejsce = wysokosc - wysokoscNaglowka() - pasek - 2 * glowny_->frameWidth();
    return std::max(1, static_cast<int>(std::floor(miejsce / wysokoscWiersza())));
}

void WidokTabeli::odswiez() {
    glowny_->viewport()->update();
    zamrozony_->viewport()->update();
}

int WidokTabeli::wyrownanie(const std::string& typ) {
    if (typ == "N") return Qt::AlignRight | Qt::AlignVCenter;
    if (typ == "D") return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Without a model or frozen columns the sum is 0 and the pane disappears. Only the frame is added,
// since this view never shows a vertical scroll bar.
void WidokTabeli::dopasujZamrozone() {
    int szerokosc = 0;
    const QAbstractItemModel* model = zamrozony_->model();
    for (int k = 0; model && k < model->columnCount(); ++k)
        if (!zamrozony_->isColumnHidden(k)) szerokosc += zamrozony_->columnWidth(k);
    zamrozony_->setVisible(szerokosc > 0);
    zamrozony_->setFixedWidth(szerokosc + 2 * zamrozony_->frameWidth());
}

// Returns true only for a wheel turn that kolko took, which keeps the view from scrolling as well.
// Everything else goes on to the view, so przedMalowaniem runs just ahead of the view's own
// painting, once for each viewport painted.
bool WidokTabeli::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt != glowny_->viewport() && obiekt != zamrozony_->viewport()) return false;
    if (zdarzenie->type() == QEvent::Resize && obiekt == glowny_->viewport()) {
        dopasujRozciagnieta();
    } else if (zdarzenie->type() == QEvent::Paint && przedMalowaniem) {
        przedMalowaniem();
    } else if (zdarzenie->type() == QEvent::Wheel && kolko) {
        const int kat = static_cast<QWheelEvent*>(zdarzenie)->angleDelta().y();
        // Qt counts a turn away from the user as positive, hence the minus: 120 gives -3, three
        // rows up.
        int wiersze = -kat / KolkoNaWiersz;
        // Fine-grained wheels and touchpads send small angles that divide to 0; an angle of 30
        // still moves one row up. A purely sideways turn has angle 0 and is left to the view.
        if (wiersze == 0 && kat != 0) wiersze = kat > 0 ? -1 : 1;
        if (wiersze != 0 && kolko(wiersze)) return true;
    }
    return false;
}

}  // namespace velmor
