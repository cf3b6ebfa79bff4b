#pragma once
// Qt's own dialogs (print, page set-up, files, standard buttons) in Polish: the Polish locale and Qt's
// Polish translations from the system's Qt translations directory.
#include <QLocale>
#include <QString>
#include <optional>

class QTranslator;

class TlumaczeniaQt {
public:
    // Installs them (and the Polish locale) in the running application for the object's lifetime. False
    // when the translations are not installed: the dialogs stay in Qt's own language then.
    bool zainstaluj();
    ~TlumaczeniaQt();

    // Where Qt's translations are looked for.
    static QString katalog();

private:
    QTranslator* tlumacz_ = nullptr;
    std::optional<QLocale> poprzedniaLokalizacja_;
};
