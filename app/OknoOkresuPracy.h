#pragma once
// The dialog that chooses the working year and month; it only reads them, the main window applies them.
#include <QDialog>

class QComboBox;
class QSpinBox;

class OknoOkresuPracy : public QDialog {
public:
    OknoOkresuPracy(int rok, int miesiac, QWidget* rodzic);

    int rok() const;
    int miesiac() const;  // 1 to 12

private:
    QSpinBox* rok_;
    QComboBox* miesiac_;
};
