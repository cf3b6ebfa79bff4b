/*
 * Lets the user pick an accounting year and month, starting from the values passed in. The dialog
 * changes nothing itself: the caller runs it and, once it is accepted, reads rok and miesiac.
 */
#include "app/OknoOkresuPracy.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "suite/runtime/Publiczne.h"

OknoOkresuPracy::OknoOkresuPracy(int rok, int miesiac, QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("OknoOkresuPracy");
    setWindowTitle("Okres pracy");
    auto* uklad = new QFormLayout(this);

    rok_ = new QSpinBox(this);
    rok_->setObjectName("Rok");
    // The range has to be set before the value: a new spin box ends at 99 and would cut the year
    // down to that.
    rok_->setRange(2000, 9999);
    // A year outside the range opens at the nearest limit, so 1999 shows as 2000.
    rok_->setValue(std::clamp(rok, 2000, 9999));
    auto* etykietaRoku = new QLabel("&Rok księgowy:", this);
    etykietaRoku->setBuddy(rok_);
    uklad->addRow(etykietaRoku, rok_);

    miesiac_ = new QComboBox(this);
    miesiac_->setObjectName("Miesiac");
    for (const runtime::Value& nazwa : runtime::pub().MiesiacE) miesiac_->addItem(QString::fromStdString(nazwa.tekst()));
    // The list counts from 0 and months from 1: month 3 selects index 2, and 0 or 13 is first
    // brought to 1 or 12. This relies on MiesiacE holding the names in calendar order.
    miesiac_->setCurrentIndex(std::clamp(miesiac, 1, 12) - 1);
    auto* etykietaMiesiaca = new QLabel("&Miesiąc księgowy:", this);
    etykietaMiesiaca->setBuddy(miesiac_);
    uklad->addRow(etykietaMiesiaca, miesiac_);

    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Ok)->setText("OK");
    przyciski->button(QDialogButtonBox::Cancel)->setText("Anuluj");
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addRow(przyciski);
    miesiac_->setFocus();
}

int OknoOkresuPracy::rok() const { return rok_->value(); }

// Undoes the shift made in the constructor: index 2 is month 3.
int OknoOkresuPracy::miesiac() const { return miesiac_->currentIndex() + 1; }
