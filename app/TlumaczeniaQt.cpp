/*
 * Switches the default locale to Polish and installs Qt's Polish catalogues, and takes both back
 * in the destructor. The earlier locale is kept just while a translator is installed, so a failed
 * load restores it at once.
 */
#include "app/TlumaczeniaQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString TlumaczeniaQt::katalog() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool TlumaczeniaQt::zainstaluj() {
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    // A second call must not save Polish as the earlier locale.
    if (tlumacz_) return true;
    poprzedniaLokalizacja_ = QLocale();
    QLocale::setDefault(polski);
    auto* tlumacz = new QTranslator;
    // "qt" gathers the catalogues of every Qt module installed.
    if (!tlumacz->load(polski, "qt", "_", katalog())) {
        delete tlumacz;
        QLocale::setDefault(*poprzedniaLokalizacja_);
        poprzedniaLokalizacja_.reset();
        return false;
    }
    QCoreApplication::installTranslator(tlumacz);
    tlumacz_ = tlumacz;
    return true;
}

TlumaczeniaQt::~TlumaczeniaQt() {
    if (!tlumacz_) return;
    QCoreApplication::removeTranslator(tlumacz_);
    delete tlumacz_;
    QLocale::setDefault(*poprzedniaLokalizacja_);
}
